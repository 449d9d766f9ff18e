#pragma once

#include "engine/scene/Sprite.h"

/// A sprite drawn in shades of gray. Its own colour and opacity have no effect.
class KxGraySprite : public engine::Sprite {
public:
    /// Each gives null when its picture is missing.
    static KxGraySprite* create(const std::string& file);
    static KxGraySprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static KxGraySprite* createWithSpriteFrameName(const std::string& name);
    static KxGraySprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect);

    bool initWithTexture(engine::Texture* texture, const engine::Rect& rect) override;
};
