#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// A run of frames, each shown for the same time.
class Animation : public Object {
public:
    static Animation* create(std::vector<Ref<SpriteFrame>> frames = {}, float frameDelay = 0);
    bool init(std::vector<Ref<SpriteFrame>> frames, float frameDelay);

    const std::vector<Ref<SpriteFrame>>& frames() const { return m_frames; }
    void addFrame(SpriteFrame* frame);
    float frameDelay() const { return m_frameDelay; }
    void setFrameDelay(float seconds) { m_frameDelay = seconds; }
    float duration() const { return m_frameDelay * static_cast<float>(m_frames.size()); }
    /// Whether the sprite gets its own frame back when the animation ends.
    bool restoresOriginalFrame() const { return m_restoresOriginalFrame; }
    void setRestoreOriginalFrame(bool restore) { m_restoresOriginalFrame = restore; }

private:
    std::vector<Ref<SpriteFrame>> m_frames;
    float m_frameDelay = 0;
    bool m_restoresOriginalFrame = false;
};

/// Keeps animations by key.
class AnimationCache {
public:
    static AnimationCache& instance();

    void add(const std::string& key, Animation* animation);
    Animation* find(const std::string& key) const;
    void remove(const std::string& key) { m_animations.erase(key); }
    void clear() { m_animations.clear(); }

private:
    std::unordered_map<std::string, Ref<Animation>> m_animations;
};

}  // namespace engine
