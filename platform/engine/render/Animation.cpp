/*
 * Builds animations from counted frame references and shares them by key through one cache that
 * holds a reference to each.
 */
#include "engine/render/Animation.h"

#include "engine/core/Immortal.h"

namespace engine {

Animation* Animation::create(std::vector<Ref<SpriteFrame>> frames, float frameDelay) {
    return engine::create<Animation>(std::move(frames), frameDelay);
}

bool Animation::init(std::vector<Ref<SpriteFrame>> frames, float frameDelay) {
    m_frames = std::move(frames);
    m_frameDelay = frameDelay;
    return true;
}

void Animation::addFrame(SpriteFrame* frame) {
    // A null frame is skipped, so it adds nothing to the duration.
    if (frame) m_frames.emplace_back(frame);
}

AnimationCache& AnimationCache::instance() {
    return immortal<AnimationCache>();
}

void AnimationCache::add(const std::string& key, Animation* animation) {
    // An existing key gets the new animation; null leaves the old one in place.
    if (animation) m_animations[key] = animation;
}

Animation* AnimationCache::find(const std::string& key) const {
    const auto found = m_animations.find(key);
    // The cache keeps its own reference; the caller gets a plain pointer.
    return found == m_animations.end() ? nullptr : found->second.get();
}

}  // namespace engine
