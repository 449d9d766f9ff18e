#include "engine/render/SpriteFrameCache.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/io/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

std::string imageOf(const Plist& sheet, std::filesystem::path plistFile) {
    const std::string named = sheet["metadata"]["textureFileName"].text();
    return named.empty() ? plistFile.replace_extension(".png") : plistFile.replace_filename(named);
}

Ref<SpriteFrame> readFrame(const Plist& entry, Texture* texture) {
    Rect rect;
    Point offset;
    Size original;
    // Sheet formats differ in their key names, and the oldest gives every number a key of its own.
    const auto field = [&](const char* key, const char* newerKey) -> const Plist& {
        return entry[key].exists() ? entry[key] : entry[newerKey];
    };
    if (entry["width"].exists()) {
        rect = {entry["x"].number(), entry["y"].number(), entry["width"].number(), entry["height"].number()};
        offset = {entry["offsetX"].number(), entry["offsetY"].number()};
        original = {std::abs(entry["originalWidth"].number()), std::abs(entry["originalHeight"].number())};
    } else {
        const auto box = field("frame", "textureRect").numbers(4);
        const auto shift = field("offset", "spriteOffset").numbers(2);
        const auto size = field("sourceSize", "spriteSourceSize").numbers(2);
        rect = {box[0], box[1], box[2], box[3]};
        offset = {shift[0], shift[1]};
        original = {size[0], size[1]};
    }
    const Ref<SpriteFrame> frame = make<SpriteFrame>();
    frame->init(texture, rect, field("rotated", "textureRotated").boolean(), offset,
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

    std::vector<std::string>& names = m_namesBySheet[plistFile];
    for (const Plist& entry : sheet["frames"].children()) {
        names.push_back(entry.key());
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
