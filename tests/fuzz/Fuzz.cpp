/*
 * Feeds a fuzz target its inputs, in one of two ways chosen when building. With VELMORA_FUZZ,
 * libFuzzer starts from the corpus and makes up further inputs; otherwise each corpus file is
 * given to the target once, as an ordinary test. Both ways sit behind the same feed function,
 * which fuzz calls after silencing the log and the missing listener.
 */
#include "tests/fuzz/Fuzz.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "velmora/Settings.h"

namespace fs = std::filesystem;

#ifdef VELMORA_FUZZ
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*target)(const uint8_t* data, size_t size));
#endif

namespace test {
namespace {

#ifdef VELMORA_FUZZ

std::vector<std::string> commandLine(const std::string& name, const fs::path& corpus) {
    // libFuzzer writes the inputs it discovers to the first directory it is given, so this one
    // precedes the corpus, which is only read.
    const fs::path grown = fs::path(velmora::settings::kBuildDir) / "corpus" / name;
    const fs::path findings = fs::path(velmora::settings::kBuildDir) / "findings";
    fs::create_directories(grown);
    fs::create_directories(findings);

    std::vector<std::string> words{fs::read_symlink("/proc/self/exe"),
                                   grown,
                                   corpus,
                                   "-artifact_prefix=" + (findings / name).string() + "-",
                                   "-max_total_time=300",
                                   "-max_len=8192",
                                   "-timeout=10",
                                   "-malloc_limit_mb=256",
                                   "-print_final_stats=1"};
    const char* options = std::getenv("VELMORA_FUZZ_OPTIONS");
    std::istringstream more(options ? options : "");
    // These come last because libFuzzer lets a later option override an earlier one. They are
    // split at white space, so no option can contain a space.
    for (std::string word; more >> word;) words.push_back(word);
    return words;
}

void feed(const std::string& name, const fs::path& corpus, const FuzzTarget& target) {
    // The callback is a plain function pointer and cannot capture the target. A static reference
    // binds once, which suffices as the driver ends the process.
    static const FuzzTarget& running = target;
    std::vector<std::string> words = commandLine(name, corpus);
    std::vector<char*> arguments;
    // The pointers lead into the strings of words, which must not change while the driver runs.
    for (std::string& word : words) arguments.push_back(word.data());
    int count = static_cast<int>(arguments.size());
    char** first = arguments.data();
    LLVMFuzzerRunDriver(&count, &first, [](const uint8_t* data, size_t size) {
        running({reinterpret_cast<const char*>(data), size});
        // A failed expectation alone would go unnoticed; the abort makes libFuzzer save the input.
        if (testing::Test::HasFailure()) std::abort();
        return 0;
    });
}

#else

void feed(const std::string&, const fs::path& corpus, const FuzzTarget& target) {
    // The set sorts the files, since a directory is listed in no fixed order.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(corpus), {})) {
        // Said beforehand, because a crash leaves no trace of a failure.
        std::cerr << file.filename() << '\n';
        target(engine::readFile(file).value());
    }
}

#endif

}  // namespace

void fuzz(const std::string& name, const FuzzTarget& target) {
    // Nearly every input is damaged, and the log would say so each time.
    engine::setLogSink([](std::string_view) {});
    engine::setMissingListener({});
    feed(name, fs::path(VELMORA_CORPUS_DIR) / name, target);
}

std::pair<std::string, std::string> twoFiles(std::string_view input) {
    constexpr std::string_view kDivider = "\n====\n";
    // "a\n====\nb" gives "a" and "b". Only the first divider splits, so later ones stay in the
    // second part.
    const size_t at = input.find(kDivider);
    if (at == std::string_view::npos) return {std::string(input), ""};
    return {std::string(input.substr(0, at)), std::string(input.substr(at + kDivider.size()))};
}

}  // namespace test
