/*
 * Runs desktop::parseOptions on made-up command lines and checks the options, the exit code and
 * the text written to the two streams.
 */
#include "desktop/Options.h"

#include <gmock/gmock.h>

#include <sstream>

#include "tests/support/ScopedVariable.h"

namespace {

class OptionsTest : public testing::Test {
protected:
    desktop::ParsedOptions parse(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "velmora");
        // Emptied per call, so a message left by one mistake in a loop cannot satisfy the check of
        // the next; out is not emptied.
        errors.str("");
        return desktop::parseOptions(static_cast<int>(arguments.size()), arguments.data(), out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(OptionsTest, ReadsTheSizeAndFindsTheDataFolder) {
    const ScopedVariable dataHome("XDG_DATA_HOME", "/data");
    const auto options = parse({"--size", "720x1280"}).options.value();
    EXPECT_EQ(options.width, 720);
    EXPECT_EQ(options.height, 1280);
    EXPECT_EQ(options.dataDir, "/data/velmora");
}

TEST_F(OptionsTest, HelpSucceedsWithoutRunning) {
    const auto parsed = parse({"--help"});
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitCode, 0);
    EXPECT_THAT(out.str(), testing::HasSubstr("--server-list URL"));
}

TEST_F(OptionsTest, AMistakeIsOneLineThatNamesTheOption) {
    const std::vector<const char*> mistakes[] = {{"--nonsense"},         {"--size", "640"}, {"--size", "0x960"},
                                                 {"--size", "640x960x"}, {"--frames", "0"}, {"--screenshot", "a.png"}};
    for (const auto& mistake : mistakes) {
        const auto parsed = parse(mistake);
        EXPECT_FALSE(parsed.options);
        EXPECT_NE(parsed.exitCode, 0);
        // MatchesRegex has to match the whole text, and the bracketed class excludes line breaks,
        // so a second line or a missing final one fails here.
        EXPECT_THAT(errors.str(), testing::MatchesRegex(std::string("[^\n]*") + mistake[0] + "[^\n]*\n"));
    }
}

}  // namespace
