#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "Classes/app/AppDelegate.h"
#include "Classes/logic/login/cPushNotice.h"
#include "Classes/view/effects/cMagicView.h"
#include "common/json/Json.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "desktop/host/DesktopHost.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Director.h"
#include "sandbox/Sandbox.h"
#include "tavixsupport/bridge/JavaBridge.h"
#include "velmora/Settings.h"

namespace {

constexpr char kServerConfigName[] = "server.json";
constexpr char kSandboxFolder[] = "sandbox";

/// Writes the file that tells the game where its server list is, and gives its path.
std::string writeServerConfig(const std::string& serverListUrl) {
    const std::string path = engine::FileSystem::instance().writableRoot() + kServerConfigName;
    if (!engine::saveFile(path, JsonDocument::object().set("SelectServer", serverListUrl).print())) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

void setUpFiles(const desktop::Options& options) {
    const char* packDir = std::getenv("VELMORA_PACKAGE");
    auto& files = engine::FileSystem::instance();
    files.setPackagedRoot(packDir ? packDir : std::string(velmora::settings::kPackDir) + "/package");
    files.setWritableRoot(options.dataDir);
    if (access(options.dataDir.c_str(), W_OK) != 0) throw std::runtime_error("cannot write to " + options.dataDir);
    // Downloads share the data folder, and must reach neither the game's address book nor the sandbox's database.
    files.reserve(kServerConfigName);
    files.reserve(kSandboxFolder);
}

/// A store that nobody plays would leave the login waiting for ever.
void checkPlatform(const std::string& tag) {
    if (tag.empty() || tag == kAccountPlatform || desktop::StandInStore(tag).loginAnswer()) return;
    std::string known = kAccountPlatform;
    for (const std::string& store : desktop::StandInStore::tags()) known += ", " + store;
    throw std::runtime_error("--platform must be one of " + known);
}

void play(const desktop::Options& options) {
    checkPlatform(options.platformTag);
    setUpFiles(options);
    std::string error;
    const auto window = desktop::Window::open(options, error);
    if (!window) throw std::runtime_error(error);

    std::optional<sandbox::Sandbox> server;
    if (options.serverList.empty()) server.emplace(sandbox::Options{.dataDir = options.dataDir + "/" + kSandboxFolder});
    AppDelegate::Options launch{.serverConfig =
                                    writeServerConfig(server ? server->serverListUrl() : options.serverList)};
    if (options.effects) launch.firstScene = &cMagicView::scene;

    desktop::DesktopHost host({.platformTag = options.platformTag});
    window->addOverlay(host.webView());
    window->addOverlay(host.leaveBox());
    window->setBackgroundHandler(
        [](bool inBackground) { inBackground ? AppDelegate::enterBackground() : AppDelegate::enterForeground(); });
    g_SetDeviceToken("desktop");

    AppDelegate::launch(launch);
    window->run(options.frames);
    if (engine::FramePainter::checkAsked())
        std::cerr << window->checkedFrames() << " frames drawn in part were checked\n";
    if (!window->frameMismatch().empty()) {
        throw std::runtime_error("a frame drawn in part differs: " + window->frameMismatch());
    }

    const bool saved = options.screenshot.empty() || window->capture().save(options.screenshot);
    if (!engine::Director::instance().hasEnded()) engine::Director::instance().purge();
    if (!saved) throw std::runtime_error("cannot write " + options.screenshot);
}

}  // namespace

int main(int argc, char** argv) {
    const desktop::ParsedOptions parsed = desktop::parseOptions(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    try {
        play(*parsed.options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& failure) {
        std::cerr << "velmora: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
