#include "sandbox/Sandbox.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

constexpr int kDefaultPort = 8642;

/// Empty, which keeps the state in memory, for a user without a home.
std::string defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/velmora/sandbox";
    if (const char* home = std::getenv("HOME")) return std::string(home) + "/.local/share/velmora/sandbox";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    sandbox::Options options{.port = kDefaultPort, .dataDir = defaultDataDir()};
    CLI::App app("Serves Velmora on this machine until interrupted. Prints the server-list URL first.");
    app.add_option("--port", options.port, "Loopback port, with the push ports on the two above; 0 picks free ones")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    app.add_option("--data-dir", options.dataDir, "Folder of the players' state")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    // A write past the shell's limit on file sizes fails, and is told, as on a full disk, rather than ending the server
    // by a signal without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const sandbox::Sandbox server(options);
        std::cout << server.serverListUrl() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "velmora-sandbox: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
