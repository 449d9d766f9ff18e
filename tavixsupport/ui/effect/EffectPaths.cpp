/*
 * Turns the resource path of an effect into file names by string work; only the last function asks
 * the resource manager about a file. The functions that need a folder share one split at the last
 * slash and pass its failure on as nothing or an empty string.
 */
#include "tavixsupport/ui/effect/EffectPaths.h"

#include <algorithm>

#include "common/text/StringUtils.h"
#include "tavixsupport/resource/cResourceManager.h"

using nsCommon::StringFormat;

namespace {

constexpr const char* kAudioFolder = "content/audio/";
/// Keeps an absurd count from holding up a frame.
constexpr int kMaxRepeats = 100000;

struct SplitPath {
    std::string folder;
    std::string name;
};

std::optional<SplitPath> split(const std::string& path) {
    const size_t slash = path.rfind('/');
    // A leading slash alone counts as no folder, so "/burn" gives nothing.
    if (slash == std::string::npos || slash == 0) return std::nullopt;
    return SplitPath{path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

std::optional<stAnimationPath> GetAllAniPath(const std::string& path) {
    const auto parts = split(path);
    if (!parts) return std::nullopt;
    // With a single folder the first and last are the same: "fire/burn" gives "fire/fire.xml" and
    // "fire_pvr/fire/fire.xml".
    const auto folders = nsCommon::StringSplit(parts->folder, "/");
    return stAnimationPath{
        StringFormat("%s%s/%s.xml", kEffectFolder, parts->folder, folders.back()),
        StringFormat("%s%s_pvr/%s/%s.xml", kEffectFolder, folders.front(), folders.back(), folders.back()),
        parts->name};
}

std::optional<stDescriptionPath> GetActionPath(const std::string& path) {
    const auto parts = split(path);
    if (!parts) return std::nullopt;
    return stDescriptionPath{kEffectFolder + parts->folder + ".json", parts->name};
}

std::string GetComposeImage(const std::string& path, const std::string& image) {
    const auto key = split(path);
    // The second split drops the key's file: "ui/reward/shine" becomes "ui/reward" and then "ui".
    // "ui/shine" fails here.
    const auto file = key ? split(key->folder) : std::nullopt;
    return file ? StringFormat("%s%s/%s.png", kEffectFolder, file->folder, image) : "";
}

std::string GetMusicFilePath(const std::string& sound) {
    return StringFormat("%s%s.mp3", kAudioFolder, sound);
}

std::optional<stRepeatedAnimation> GetRepeatedAnimation(const std::string& image) {
    const size_t open = image.find('(');
    const size_t close = image.find(')');
    // Without an opening bracket the position is the largest value, so a lone closing one also
    // ends here.
    if (close == std::string::npos || close < open) return std::nullopt;
    // The lower bound keeps a negative count from becoming a huge unsigned one.
    const int times = std::clamp(nsCommon::StringToInt(image.substr(open + 1)), 0, kMaxRepeats);
    return stRepeatedAnimation{image.substr(0, open), static_cast<unsigned>(times)};
}

void ListIfMissing(const std::string& file, std::vector<std::string>& missing) {
    if (file.empty() || std::find(missing.begin(), missing.end(), file) != missing.end()) return;
    if (!nsTavixsuport::g_GetResouceManager()->HaveResouce(file)) missing.push_back(file);
}
