#pragma once

#include <functional>
#include <string>

namespace engine {
class Scene;
}
namespace nsCommon {
struct cEventArgs;
}

/// The game as its host sees it. The host opens a GL view, sets the file roots, calls `launch` once, and then runs the
/// director's frames until it has ended.
class AppDelegate {
public:
    /// What a host may want otherwise.
    struct Options {
        /// The file that names the server list.
        std::string serverConfig = "config/server.json";
        /// Makes the first scene, in place of the login scene.
        std::function<engine::Scene*()> firstScene;
    };

    static bool launch(const Options& options);
    static void enterBackground();
    static void enterForeground();

    /// Acts on a command from the host and returns the reply.
    static std::string handleHostCommand(const std::string& command, const std::string& payload);
};

/// Takes down the process-wide objects, once the director has dropped its scenes and timers.
bool AppPurgeClean(const nsCommon::cEventArgs&);
