#pragma once

#include <optional>
#include <string>
#include <vector>

// How a row's resource path names files.

constexpr const char* kEffectFolder = "content/effect/";

/// "skill/fire/burn" is the animation "burn" of the pack "skill/fire/fire.xml", or of "skill_pvr/fire/fire.xml".
struct stAnimationPath {
    std::string xml;
    /// The same pack with compressed textures.
    std::string pvrXml;
    std::string animation;
};

/// "ui/reward/shine" is the member "shine" of "ui/reward.json".
struct stDescriptionPath {
    std::string json;
    std::string key;
};

/// A layer image such as "skill/fire/burn(3)": a frame animation, played three times.
struct stRepeatedAnimation {
    std::string path;
    unsigned times = 0;
};

/// These two give nothing for a path without a folder.
std::optional<stAnimationPath> GetAllAniPath(const std::string& path);
std::optional<stDescriptionPath> GetActionPath(const std::string& path);
/// For "ui/reward/shine" the image "star" is "ui/star.png". Empty for a path with fewer than two folders.
std::string GetComposeImage(const std::string& path, const std::string& image);
std::string GetMusicFilePath(const std::string& sound);
/// Nothing for an image that is a plain picture.
std::optional<stRepeatedAnimation> GetRepeatedAnimation(const std::string& image);

/// Appends the file unless it is on the device or listed already.
void ListIfMissing(const std::string& file, std::vector<std::string>& missing);
