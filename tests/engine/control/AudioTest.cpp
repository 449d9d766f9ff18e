/*
 * Plays generated silence through Audio on SDL's dummy driver and checks what is then reported as
 * playing. The fixture writes its two wave files before a test body runs. Effects are followed by
 * the id that playEffect returns, music by its file name.
 */
#include "engine/audio/Audio.h"

#include "tests/support/EngineTest.h"
#include "tests/support/ScopedVariable.h"

using engine::Audio;

namespace {

/// A minute of silence, as 8-bit mono at 8,000 samples a second.
std::string silentWave() {
    constexpr unsigned kSamples = 60 * 8000;
    // Copies the four bytes as they lie in memory, so on a little-endian machine 0x10001 becomes
    // two 16-bit fields of 1, the format and the channel count.
    const auto word = [](unsigned value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    return "RIFF" + word(36 + kSamples) + "WAVEfmt " + word(16) + word(0x10001) + word(8000) + word(8000) +
           word(0x80001) + "data" + word(kSamples) + std::string(kSamples, '\x80');
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        writeFile("a.wav", silentWave());
        writeFile("b.wav", silentWave());
    }

    ScopedVariable driver{"SDL_AUDIODRIVER", "dummy"};
    Audio audio;
};

TEST_F(AudioTest, MusicPausesResumesAndIsReplaced) {
    audio.playMusic("a.wav");
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.pauseMusic();
    audio.playMusic("b.wav");
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "b.wav");
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

TEST_F(AudioTest, AnOldIdNeverStopsTheEffectThatTookItsChannel) {
    const auto first = audio.playEffect("a.wav");
    audio.stopEffect(first);
    const auto second = audio.playEffect("a.wav");
    // first is stale by now, so this must leave second playing even where both were given the same
    // channel.
    audio.stopEffect(first);
    audio.stopEffect(Audio::kNoEffect);
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(second));
}

TEST_F(AudioTest, WithoutADeviceNothingPlaysButMissingFilesAreStillReported) {
    // audio exists already, so the new driver name counts only if the device is opened no earlier
    // than the first play.
    driver.set("none");
    audio.playMusic("a.wav");
    audio.pauseMusic();
    EXPECT_EQ(audio.playEffect("a.wav"), Audio::kNoEffect);
    audio.playEffect("gone.mp3");
    EXPECT_THAT(takeMissing(), testing::ElementsAre("file gone.mp3"));
}

}  // namespace
