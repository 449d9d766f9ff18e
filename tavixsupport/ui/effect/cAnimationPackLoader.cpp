/*
 * Takes animation packs through two stages. Parsing stores a pack's sheet paths and records;
 * loading then fills the engine's caches and the table of records by key. Preloading stops after
 * the first stage, so that a loading screen can list the textures still to come. Freeing undoes
 * the second stage and forgets the first, so the next use reads the file again.
 */
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Plist.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "tavixsupport/ui/effect/stActionPara.h"

using namespace engine::actions;
using engine::AnimationCache;
using engine::SpriteFrameCache;

namespace {

std::string beside(const std::string& file, const std::string& name) {
    // Without a slash the position wraps round to 0, and the bare name comes back.
    return file.substr(0, file.rfind('/') + 1) + name;
}

std::string textureNamedBy(const engine::Plist& sheet) {
    return sheet["metadata"]["textureFileName"].text();
}

engine::Animation* createAnimation(const AnimateElement& record) {
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    for (const std::string& name : record.spriteFrames)
        if (engine::SpriteFrame* frame = SpriteFrameCache::instance().frame(name)) frames.emplace_back(frame);
    // Only the frames found count: 12 frames at 0.1 seconds last 1.2 seconds. A delay that is not
    // a number fails the comparison too, and the animation is dropped.
    const bool ends = record.delay * static_cast<float>(frames.size()) <= kMaxEffectSeconds;
    return !frames.empty() && ends ? engine::Animation::create(std::move(frames), record.delay) : nullptr;
}

}  // namespace

// A file that can't be read leaves no entry, so a later call tries again. The pointer stays good
// until the pack is erased, since a map doesn't move its elements.
cAnimationPackLoader::Pack* cAnimationPackLoader::parse(const std::string& file) {
    if (!m_packs.contains(file)) {
        const std::string path = engine::FileSystem::instance().fullPath(file);
        cAnimationPackSaxDelegator content;
        if (!engine::readXmlFile(path, content)) return nullptr;
        // The sheets are named relative to the pack's resolved path, not to the name the caller
        // gave.
        for (std::string& plist : content.plists) plist = beside(path, plist);
        m_packs[file] = {std::move(content.plists), std::move(content.records)};
    }
    return &m_packs[file];
}

bool cAnimationPackLoader::loadAnimations(const std::string& file) {
    Pack* pack = parse(file);
    if (!pack) return false;
    // Sets the mark and tests its old value in one step, so a second call adds no sheet twice.
    if (std::exchange(pack->loaded, true)) return true;

    // The sheets must come first, because building an animation looks its frames up in the frame
    // cache.
    for (const std::string& plist : pack->plists) SpriteFrameCache::instance().addSheet(plist);
    for (const AnimateElement& record : pack->records) {
        // The record is kept even when no animation can be built from it.
        m_elements[file + record.name] = record;
        if (auto* animation = createAnimation(record)) AnimationCache::instance().add(file + record.name, animation);
    }
    return true;
}

void cAnimationPackLoader::freeAnimations(const std::string& file) {
    const auto found = m_packs.find(file);
    // A pack that is only preloaded has nothing in the caches and keeps its entry.
    if (found == m_packs.end() || !found->second.loaded) return;
    for (const std::string& plist : found->second.plists) SpriteFrameCache::instance().removeSheet(plist);
    for (const AnimateElement& record : found->second.records) {
        AnimationCache::instance().remove(file + record.name);
        m_elements.erase(file + record.name);
    }
    // This must stay last: callers in this class pass the map's own key as the file name, and that
    // string dies with the entry.
    m_packs.erase(found);
}

void cAnimationPackLoader::RemoveAllAnimations() {
    // The iterator moves on before the call, which may erase the entry it stood on.
    for (auto pack = m_packs.begin(); pack != m_packs.end();) freeAnimations((pack++)->first);
}

void cAnimationPackLoader::freeUnusedAnimations() {
    for (auto pack = m_packs.begin(); pack != m_packs.end();) {
        const auto current = pack++;
        if (current->second.loaded && !isInUse(current->first, current->second)) freeAnimations(current->first);
    }
}

bool cAnimationPackLoader::isInUse(const std::string& file, const Pack& pack) const {
    return std::ranges::any_of(pack.records, [&](const AnimateElement& record) {
        const engine::Animation* animation = getAnimation(file, record.name);
        // The cache itself accounts for one reference, so a count of 2 or more means that
        // something else holds the animation.
        return animation && animation->referenceCount() > 1;
    });
}

engine::Animation* cAnimationPackLoader::getAnimation(const std::string& file, const std::string& name) const {
    return AnimationCache::instance().find(file + name);
}

Interval cAnimationPackLoader::getAnimate(const std::string& file, const std::string& name,
                                          const AnimateElement** record) const {
    const auto found = m_elements.find(file + name);
    // The record handed out points into the table and is good only until its pack is freed.
    if (record) *record = found == m_elements.end() ? nullptr : &found->second;
    return animate(getAnimation(file, name));
}

Interval cAnimationPackLoader::getSequence(const std::string& key) const {
    const AnimateElement* record = nullptr;
    // The key already joins file and animation name, so the whole of it goes in as the file.
    const Interval animation = getAnimate(key, "", &record);
    return animation && record ? createSequence({flipX(record->flipX), flipY(record->flipY), animation}) : nullptr;
}

Interval cAnimationPackLoader::createSequence(List actions) {
    if (engine::verify(actions.size() >= 2)) return sequence(std::move(actions));
    return actions.empty() ? nullptr : actions.front();
}

const std::vector<AnimateElement>* cAnimationPackLoader::GetAnimateelement(const std::string& file) const {
    const auto found = m_packs.find(file);
    return found == m_packs.end() ? nullptr : &found->second.records;
}

void cAnimationPackLoader::PreLoading(const std::string& file) {
    parse(file);
}

void cAnimationPackLoader::AddTextureResource(std::vector<std::string>& files) {
    for (const auto& [file, pack] : m_packs) {
        if (pack.loaded) continue;
        for (const std::string& plist : pack.plists) {
            // A sheet whose metadata names no texture is passed over here, with no fallback to the
            // picture beside it.
            const std::string texture = textureNamedBy(engine::Plist::load(plist));
            if (!texture.empty()) files.push_back(beside(plist, texture));
        }
    }
}

bool GetTextureNameFromPlist(const std::string& plist, std::vector<std::string>& textures) {
    const auto sheet = engine::Plist::load(plist);
    if (!sheet.exists()) return false;
    const std::string texture = textureNamedBy(sheet);
    // Without a name in the metadata, "ui/star.plist" gives "ui/star.png".
    textures.push_back(texture.empty() ? std::filesystem::path(plist).replace_extension(".png").string()
                                       : beside(plist, texture));
    return true;
}
