/*
 * Describes the command line to CLI11, which writes into an Options that already holds the
 * defaults, and turns the outcome into options to run with or an exit code. A bad size is thrown
 * as CLI11's own kind of error, so that it is reported the same way as the other mistakes.
 */
#include "desktop/Options.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>

namespace desktop {
namespace {

constexpr int kUsageError = 2;
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::string defaultDataDir() {
    std::filesystem::path base = ".";
    // An empty variable counts as unset. With HOME=/home/player alone the result is
    // /home/player/.local/share/velmora, and with neither variable it is ./velmora.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome) {
        base = dataHome;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local/share";
    }
    return base / "velmora";
}

void readSize(const std::string& text, Options& options) {
    std::istringstream in(text);
    char separator = 0;
    in >> options.width >> separator >> options.height;
    const auto fits = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
    // The test for the end refuses trailing text: 640x960 is read to its end, while 640x960px
    // stops at the p.
    if (!in || !in.eof() || separator != 'x' || !fits(options.width) || !fits(options.height)) {
        throw CLI::ValidationError("--size", "expected WxH, each from " + std::to_string(kShortestSide) + " to " +
                                                 std::to_string(kLongestSide));
    }
}

// CLI11 keeps references to the fields and fills them during the parse, so `options` must live
// until then. Its dataDir must be set beforehand, as the help text quotes it.
void describe(CLI::App& app, Options& options) {
    app.add_option("--server-list", options.serverList, "Play on these servers instead of the built-in sandbox")
        ->option_text("URL");
    app.add_option("--data-dir", options.dataDir, "Where saves and downloads go (" + options.dataDir + ")")
        ->option_text("DIR");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { readSize(text, options); }, "The screen in pixels (640x960)")
        ->option_text("WxH");
    app.add_option("--platform", options.platformTag, "The store to log in through")->option_text("TAG");
    app.add_flag("--effects", options.effects, "Open the effect preview instead of the game");
    CLI::Option* frames = app.add_option("--frames", options.frames, "Exit after this many frames")
                              ->check(CLI::Range(1, std::numeric_limits<int>::max()))
                              ->option_text("N");
    app.add_option("--screenshot", options.screenshot, "With --frames: run without a window and save the last frame")
        ->needs(frames)
        ->option_text("FILE");
}

}  // namespace

ParsedOptions parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors) {
    Options options{.dataDir = defaultDataDir()};
    CLI::App app("Velmora, a card-collecting game", "velmora");
    describe(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return {};
    } catch (const CLI::ParseError& error) {
        errors << "velmora: " << error.what() << " (see --help)\n";
        return {.exitCode = kUsageError};
    }
    return {options};
}

}  // namespace desktop
