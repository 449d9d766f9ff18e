// What opening a page costs, and how much of it goes to parsing the page apart first. The fork that this takes copies
// the process's page tables, so it is also timed beside as much memory in use as the game holds on the hub.

#include <fstream>

#include "bench/Stage.h"
#include "desktop/host/PageTrial.h"
#include "desktop/host/WebView.h"
#include "engine/io/FileSystem.h"
#include "velmora/Settings.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestPage = 64 * 1024;

/// The sample pack's help page for the first argument 0; the longest page that may be shown for 1. Each lies where a
/// downloaded page would on the stage, since only those are laid out apart before they are shown.
fs::path pageFor(const benchmark::State& state) {
    const fs::path downloads = engine::FileSystem::instance().writableRoot();
    if (state.range(0) == 0) {
        fs::copy(fs::path(velmora::settings::kPackDir) / "package/content/html/help", downloads / "help",
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return downloads / "help/index.html";
    }
    constexpr std::string_view kParagraph =
        "<p>A line with <b>bold</b>, <i>italic</i> and <a href='#x'>a link</a>.</p>\n";
    std::string html;
    while (html.size() + kParagraph.size() <= kLongestPage) html += kParagraph;
    const fs::path path = downloads / "long/index.html";
    fs::create_directories(path.parent_path());
    std::ofstream(path) << html;
    return path;
}

/// Memory in use, of as many megabytes as the second argument.
std::vector<char> ballastFor(const benchmark::State& state) {
    return std::vector<char>(size_t(state.range(1)) << 20, 1);
}

void openPage(benchmark::State& state) {
    const Stage stage;
    const fs::path path = pageFor(state);
    const std::vector<char> ballast = ballastFor(state);
    desktop::WebView view;
    for (auto _ : state) view.open(path);
}

void parseApart(benchmark::State& state) {
    const Stage stage;
    const std::string html = engine::readFile(pageFor(state)).value();
    const std::vector<char> ballast = ballastFor(state);
    for (auto _ : state) benchmark::DoNotOptimize(desktop::trialParseDepth(html));
}

BENCHMARK(openPage)->Name("Pages/Open")->Args({0, 0})->Args({0, 180})->Args({1, 180})->Apply(byWallClock);
BENCHMARK(parseApart)->Name("Pages/ParseApart")->Args({0, 0})->Args({0, 180})->Args({1, 180})->Apply(byWallClock);

}  // namespace
}  // namespace bench
