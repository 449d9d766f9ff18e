/*
 * Turns a sound number into a file name and hands it to the client configuration as music or as an
 * effect. The public functions differ only in the set they use.
 */
#include "Classes/util/Sounds.h"

#include "Classes/app/cClientConfig.h"
#include "common/text/StringFormat.h"

namespace {

/// Sounds that are numbered from 1 in one folder.
struct SoundSet {
    const char* pattern;
    int count;
    bool isMusic;

    // Callers count from 0 and files from 1, so press sound 1 is "M_XY02.mp3". The result tells
    // whether the number exists, not whether anything was heard.
    bool play(int index) const {
        if (index < 0 || index >= count) return false;
        cClientConfig* config = cClientConfig::getInstance();
        if (!config) return true;
        const std::string file = nsCommon::StringFormat(pattern, index + 1);
        if (isMusic) {
            config->PlayBackGroundMusic(file);
        } else {
            config->PlayEffectMusic(file);
        }
        return true;
    }
};

constexpr SoundSet kPressSounds{"content/audio/press/M_XY%02d.mp3", 2, false};
constexpr SoundSet kInterfaceSounds{"content/audio/ui/M_xy_%02d.mp3", 11, false};
constexpr SoundSet kMusic{"content/audio/bg/MXY_%02d.mp3", 4, true};

}  // namespace

bool g_PlaySoundPress(int index) {
    return kPressSounds.play(index);
}

bool g_PlaySoundUI(int index) {
    return kInterfaceSounds.play(index);
}

bool g_PlaySoundBG(int index) {
    return kMusic.play(index);
}
