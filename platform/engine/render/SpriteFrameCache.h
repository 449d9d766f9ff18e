#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// Keeps the frames of ".plist" sprite sheets by name.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    /// Adds a sheet's frames. Its image is `textureFile`, else the one its metadata names, else the ".png" beside it.
    bool addSheet(const std::string& plistFile, const std::string& textureFile = {});
    void removeSheet(const std::string& plistFile);
    void add(const std::string& name, SpriteFrame* frame);

    /// Null when there is no such frame: `frame` reports that, `find` is for callers who are only asking.
    SpriteFrame* frame(const std::string& name) const;
    SpriteFrame* find(const std::string& name) const;

    /// Drops the frames that nothing else holds.
    void removeUnused();
    void clear();

private:
    void forgetIncompleteSheets();

    std::unordered_map<std::string, Ref<SpriteFrame>> m_frames;
    std::unordered_map<std::string, std::vector<std::string>> m_namesBySheet;
};

}  // namespace engine
