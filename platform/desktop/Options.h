#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace desktop {

/// What the command line says.
struct Options {
    /// Empty to play against the sandbox in this process.
    std::string serverList;
    std::string dataDir;
    int width = 640;
    int height = 960;
    /// Empty for the host's own.
    std::string platformTag;
    bool effects = false;
    /// 0 to run until the window is closed.
    int frames = 0;
    std::string screenshot;
};

/// Options to run with or, after `--help` or a mistake, the code to exit with.
struct ParsedOptions {
    std::optional<Options> options;
    int exitCode = 0;
};

/// Writes the help to `out`, and a mistake as one line to `errors`.
ParsedOptions parseOptions(int argc, const char* const* argv, std::ostream& out, std::ostream& errors);

}  // namespace desktop
