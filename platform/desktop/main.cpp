#include <SDL.h>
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

/// The data folder takes no files: the disk is full, or the folder is not the player's to write.
class DataFolderFailure : public std::runtime_error {
public:
    DataFolderFailure(const std::string& what, std::string folder)
        : std::runtime_error(what), m_folder(std::move(folder)) {}

    /// For someone who started the game from a menu, and reads no terminal.
    std::string advice() const {
        return "Velmora cannot save its files in " + m_folder +
               "\n\nThe disk may be full, or the folder may not be yours to write. Free some space on that disk, or "
               "start Velmora with --data-dir and another folder, then start it again.";
    }

private:
    std::string m_folder;
};

/// Writes the file that tells the game where its server list is, and gives its path.
std::string writeServerConfig(const std::string& serverListUrl) {
    const std::string folder = engine::FileSystem::instance().writableRoot();
    const std::string path = folder + kServerConfigName;
    if (!engine::saveFile(path, JsonDocument::object().set("SelectServer", serverListUrl).print())) {
        throw DataFolderFailure("cannot write " + path, folder);
    }
    return path;
}

void setUpFiles(const desktop::Options& options) {
    const char* packDir = std::getenv("VELMORA_PACKAGE");
    auto& files = engine::FileSystem::instance();
    files.setPackagedRoot(packDir ? packDir : std::string(velmora::settings::kPackDir) + "/package");
    files.setWritableRoot(options.dataDir);
    if (access(options.dataDir.c_str(), W_OK) != 0) {
        throw DataFolderFailure("cannot write to " + options.dataDir, files.writableRoot());
    }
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
    } catch (const DataFolderFailure& failure) {
        std::cerr << "velmora: " << failure.what() << '\n' << failure.advice() << '\n';
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora cannot start", failure.advice().c_str(), nullptr) !=
            0) {
            std::cerr << "velmora: no window could say so: " << SDL_GetError() << '\n';
        }
        return EXIT_FAILURE;
    } catch (const std::runtime_error& failure) {
        std::cerr << "velmora: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
