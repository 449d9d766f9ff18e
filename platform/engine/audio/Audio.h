#pragma once

#include <memory>
#include <string>

namespace engine {

/// Plays one piece of music and any number of sound effects, named as for `FileSystem`.
///
/// The device is opened by the first sound. Without one, nothing plays and every call is harmless.
class Audio {
public:
    /// Names one playing of an effect; never reused.
    using EffectId = unsigned;
    static constexpr EffectId kNoEffect = 0;

    static Audio& instance();
    Audio();
    ~Audio();

    /// Replaces the current music.
    void playMusic(const std::string& file, bool loop = true);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// False while paused.
    bool isMusicPlaying() const;
    /// The file of the music that is playing or paused; otherwise empty.
    std::string currentMusic() const;

    EffectId playEffect(const std::string& file);
    void stopEffect(EffectId id);
    void stopAllEffects();
    bool isEffectPlaying(EffectId id) const;

    /// Stops everything, frees the loaded sounds and closes the device.
    void shutDown();

private:
    struct Device;

    Device* openDevice();

    std::unique_ptr<Device> m_device;
    bool m_deviceFailed = false;
    EffectId m_lastEffect = kNoEffect;
};

}  // namespace engine
