/*
 * Plays music and effects through SDL_mixer, on a device that is opened when the first existing
 * file is to be played. All that depends on the open device sits in one Device object, so a null
 * pointer to it means silence and the calls that need it return early. A failed opening is
 * remembered and not tried again until shutDown() clears it. Effects are tracked by the id last
 * given to each mixer channel, and an id counts as playing only while its channel still holds it
 * and is busy.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <unordered_map>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second this is about 23 ms of sound for each buffer.
constexpr int kBufferSamples = 1024;
constexpr int kEffectChannels = 24;
// SDL_mixer takes this as the first free channel when playing and as all channels when halting.
// Here it also stands for no channel found.
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

/// A missing sound is reported with or without a device.
bool present(const std::string& file) {
    if (FileSystem::instance().exists(file)) return true;
    reportMissing("file", file);
    return false;
}

}  // namespace

/// What exists only while the device is open.
struct Audio::Device {
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using Effect = std::unique_ptr<Mix_Chunk, Free>;

    std::unique_ptr<Mix_Music, Free> music;
    std::string musicFile;
    std::unordered_map<std::string, Effect> effects;
    std::array<EffectId, kEffectChannels> effectOnChannel{};

    Mix_Chunk* effect(const std::string& file) {
        // Loaded chunks stay cached until the device closes. A failed load leaves a null entry, so
        // the next call tries again.
        Effect& loaded = effects[file];
        if (!loaded) loaded.reset(Mix_LoadWAV(FileSystem::instance().fullPath(file).c_str()));
        return loaded.get();
    }

    /// `kAnyChannel` once the effect's channel has gone to another.
    int channelOf(EffectId id) const {
        const auto found = std::find(effectOnChannel.begin(), effectOnChannel.end(), id);
        // Channels not used yet hold kNoEffect, so a search for that id would wrongly find one of
        // them.
        if (id == kNoEffect || found == effectOnChannel.end()) return kAnyChannel;
        return static_cast<int>(found - effectOnChannel.begin());
    }
};

Audio& Audio::instance() {
    return immortal<Audio>();
}

// Defined here because the unique_ptr member needs the complete Device type, which the header only
// declares.
Audio::Audio() = default;

Audio::~Audio() {
    shutDown();
}

Audio::Device* Audio::openDevice() {
    if (m_device || m_deviceFailed) return m_device.get();

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
            Mix_AllocateChannels(kEffectChannels);
            m_device = std::make_unique<Device>();
            return m_device.get();
        }
        // Undoes the successful init above when only the mixer could not be opened.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log("Playing without sound: %s", SDL_GetError());
    m_deviceFailed = true;
    return nullptr;
}

void Audio::playMusic(const std::string& file, bool loop) {
    // Comes first, so the old piece ends even if the new file is missing or cannot be played.
    stopMusic();
    if (!present(file) || !openDevice()) return;

    m_device->music.reset(Mix_LoadMUS(FileSystem::instance().fullPath(file).c_str()));
    m_device->musicFile = file;
    // The music count is the number of plays, so 1 plays once. For effects below the count is of
    // extra repeats, so 0 plays once.
    if (!m_device->music || Mix_PlayMusic(m_device->music.get(), loop ? kForever : 1) != 0) {
        log("Cannot play %s: %s", file.c_str(), Mix_GetError());
    }
}

void Audio::stopMusic() {
    if (!m_device) return;
    // Freeing the music also halts it, so no separate halt is needed.
    m_device->music.reset();
    Mix_ResumeMusic();  // a pause must not carry over to the next piece
}

void Audio::pauseMusic() {
    if (m_device) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    if (m_device) Mix_ResumeMusic();
}

bool Audio::isMusicPlaying() const {
    // The mixer counts paused music as playing, hence the second test.
    return m_device && Mix_PlayingMusic() && !Mix_PausedMusic();
}

std::string Audio::currentMusic() const {
    return m_device && Mix_PlayingMusic() ? m_device->musicFile : std::string();
}

Audio::EffectId Audio::playEffect(const std::string& file) {
    if (!present(file) || !openDevice()) return kNoEffect;

    Mix_Chunk* effect = m_device->effect(file);
    if (!effect) {
        log("Cannot play %s: %s", file.c_str(), Mix_GetError());
        return kNoEffect;
    }
    const int channel = Mix_PlayChannel(kAnyChannel, effect, 0);
    if (channel < 0) return kNoEffect;  // with every channel busy, one more sound is not missed
    // Incremented before use, so the first id is 1 and differs from kNoEffect. Writing it here
    // takes the channel away from the effect that had it before.
    return m_device->effectOnChannel.at(static_cast<std::size_t>(channel)) = ++m_lastEffect;
}

void Audio::stopEffect(EffectId id) {
    if (isEffectPlaying(id)) Mix_HaltChannel(m_device->channelOf(id));
}

void Audio::stopAllEffects() {
    if (m_device) Mix_HaltChannel(kAnyChannel);
}

bool Audio::isEffectPlaying(EffectId id) const {
    const int channel = m_device ? m_device->channelOf(id) : kAnyChannel;
    return channel != kAnyChannel && Mix_Playing(channel);
}

void Audio::shutDown() {
    m_deviceFailed = false;
    if (!m_device) return;
    // The sounds must be freed while the mixer is still open, so this comes before closing it.
    m_device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
