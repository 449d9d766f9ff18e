#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Classes/app/AppDelegate.h"
#include "Classes/logic/login/cPushNotice.h"
#include "Classes/view/effects/cMagicView.h"
#include "common/json/Json.h"
#include "desktop/Options.h"
#include "desktop/StartFailure.h"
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
constexpr char kPackageMark[] = "config/strings.xml";

/// The data folder takes no files: the disk is full, or the folder is not the player's to write.
desktop::StartFailure dataFolderFailure(const std::string& what, const std::string& folder) {
    return {what, "Velmora cannot save its files in " + folder +
                      "\n\nThe disk may be full, or the folder may not be yours to write. Free some space on that "
                      "disk, or start Velmora with --data-dir and another folder, then start it again."};
}

/// Writes the file that tells the game where its server list is, and gives its path.
std::string writeServerConfig(const std::string& serverListUrl) {
    const std::string folder = engine::FileSystem::instance().writableRoot();
    const std::string path = folder + kServerConfigName;
    if (!engine::saveFile(path, JsonDocument::object().set("SelectServer", serverListUrl).print())) {
        throw dataFolderFailure("cannot write " + path, folder);
    }
    return path;
}

/// Whether a file can be saved in the folder, before anything else is: the sandbox inside the game would otherwise be
/// the first to find a full disk, or a limit on the size of files, and tell it as a fault of its own.
bool takesFiles(const std::string& folder) {
    const std::string probe = folder + ".velmora-takes-files";
    if (!engine::saveFile(probe, "1")) return false;
    std::remove(probe.c_str());
    return true;
}

/// Without its texts and layouts the game would show a black window.
void checkPackage(const std::string& root) {
    if (std::filesystem::exists(std::filesystem::path(root) / kPackageMark)) return;
    throw desktop::StartFailure("no game package in " + root,
                                "Velmora cannot find its game files in " + root +
                                    "\n\nInstall Velmora again, or build its package, then start it again.");
}

void setUpFiles(const desktop::Options& options) {
    const char* packDir = std::getenv("VELMORA_PACKAGE");
    const std::string packageRoot = packDir ? packDir : std::string(velmora::settings::kPackDir) + "/package";
    auto& files = engine::FileSystem::instance();
    files.setPackagedRoot(packageRoot);
    checkPackage(packageRoot);
    files.setWritableRoot(options.dataDir);
    if (!takesFiles(files.writableRoot())) {
        throw dataFolderFailure("cannot write to " + options.dataDir, files.writableRoot());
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

/// The server that runs inside the game when no --server-list names another.
void startSandbox(std::optional<sandbox::Sandbox>& server, const std::string& folder) {
    try {
        server.emplace(sandbox::Options{.dataDir = folder});
    } catch (const std::exception& failure) {
        throw desktop::StartFailure("the sandbox cannot start: " + std::string(failure.what()),
                                    "Velmora cannot start the server that it plays on by itself: " +
                                        std::string(failure.what()) + "\n\nIts files are in " + folder +
                                        ". Start Velmora with --data-dir and another folder, or with --server-list "
                                        "and the address of a server, then start it again.");
    }
}

void play(const desktop::Options& options) {
    checkPlatform(options.platformTag);
    setUpFiles(options);
    std::string error;
    const auto window = desktop::Window::open(options, error);
    if (!window) {
        throw desktop::StartFailure("no window: " + error, "Velmora cannot open its window: " + error +
                                                               ".\n\nVelmora draws with OpenGL ES 2: check that the "
                                                               "graphics drivers are installed, then start it again.");
    }

    std::optional<sandbox::Sandbox> server;
    if (options.serverList.empty()) startSandbox(server, options.dataDir + "/" + kSandboxFolder);
    AppDelegate::Options launch{.serverConfig =
                                    writeServerConfig(server ? server->serverListUrl() : options.serverList)};
    if (options.effects) launch.firstScene = &cMagicView::scene;

    desktop::DesktopHost host({.platformTag = options.platformTag});
    for (desktop::Overlay* overlay : host.overlays()) window->addOverlay(*overlay);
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
    engine::failWritesPastTheSizeLimit();
    const desktop::ParsedOptions parsed = desktop::parseOptions(argc, argv, std::cout, std::cerr);
    if (!parsed.options) return parsed.exitCode;
    try {
        play(*parsed.options);
        return EXIT_SUCCESS;
    } catch (const desktop::StartFailure& failure) {
        return desktop::tellStartFailure(failure, std::cerr);
    } catch (const std::runtime_error& failure) {
        // A wrong option, or a check of the frames that were asked for: the one who reads the terminal wrote it.
        std::cerr << "velmora: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
