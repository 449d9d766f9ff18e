/*
 * Loads sheets of sprite frames and finds the frames by name. One map holds the frames, another
 * the names each loaded sheet listed, which lets a second `addSheet` return at once. Whatever
 * removes single frames must then call `forgetIncompleteSheets`, or a sheet with gaps would still
 * count as loaded.
 */
#include "engine/render/SpriteFrameCache.h"

#include <filesystem>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// The image is sought beside the plist: "ui/a.plist" naming "b.png" gives "ui/b.png", and naming
// none gives "ui/a.png".
std::string imageOf(const Plist& sheet, std::filesystem::path plistFile) {
    const std::string named = sheet["metadata"]["textureFileName"].text();
    return named.empty() ? plistFile.replace_extension(".png") : plistFile.replace_filename(named);
}

Ref<SpriteFrame> readFrame(const Plist& entry, Texture* texture) {
    const auto box = entry["frame"].numbers(4);
    const auto offset = entry["offset"].numbers(2);
    const auto untrimmed = entry["sourceSize"].numbers(2);
    const Rect rect{box[0], box[1], box[2], box[3]};
    const Size original{untrimmed[0], untrimmed[1]};
    const Ref<SpriteFrame> frame = make<SpriteFrame>();
    frame->init(texture, rect, entry["rotated"].boolean(), {offset[0], offset[1]},
                original.isEmpty() ? rect.size : original);
    return frame;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    return immortal<SpriteFrameCache>();
}

bool SpriteFrameCache::addSheet(const std::string& plistFile, const std::string& textureFile) {
    if (m_namesBySheet.contains(plistFile)) return true;
    const Plist sheet = Plist::load(plistFile);
    if (!sheet["frames"].isDictionary()) {
        reportMissing("file", plistFile);
        return false;
    }
    Texture* texture = TextureCache::instance().load(textureFile.empty() ? imageOf(sheet, plistFile) : textureFile);
    if (!texture) return false;

    // The sheet is noted only once its texture has loaded, so a failed one can be tried again.
    std::vector<std::string>& names = m_namesBySheet[plistFile];
    for (const Plist& entry : sheet["frames"].children()) {
        names.push_back(entry.key());
        // The first frame of a name wins, yet this sheet lists the name as well. If sheets A and B
        // share a name, removing B erases that frame and makes the cache forget A too, so adding A
        // again restores it.
        if (!m_frames.contains(entry.key())) m_frames[entry.key()] = readFrame(entry, texture);
    }
    return true;
}

void SpriteFrameCache::removeSheet(const std::string& plistFile) {
    const auto sheet = m_namesBySheet.extract(plistFile);
    if (!sheet) return;
    for (const std::string& name : sheet.mapped()) m_frames.erase(name);
    forgetIncompleteSheets();
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    // Replaces a frame of the same name, unlike `addSheet`; null is ignored.
    if (frame) m_frames[name] = frame;
}

SpriteFrame* SpriteFrameCache::frame(const std::string& name) const {
    SpriteFrame* found = find(name);
    if (!found) reportMissing("frame", name);
    return found;
}

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeUnused() {
    // A count of 1 means that only this cache still holds the frame.
    std::erase_if(m_frames, [](const auto& entry) { return entry.second->referenceCount() == 1; });
    forgetIncompleteSheets();
}

/// A sheet that has lost a frame must be read again when it is next added.
void SpriteFrameCache::forgetIncompleteSheets() {
    std::erase_if(m_namesBySheet, [this](const auto& sheet) {
        return std::any_of(sheet.second.begin(), sheet.second.end(), [this](const auto& name) { return !find(name); });
    });
}

void SpriteFrameCache::clear() {
    m_frames.clear();
    m_namesBySheet.clear();
}

}  // namespace engine
