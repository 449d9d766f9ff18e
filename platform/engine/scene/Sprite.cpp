/*
 * Keeps a texture, a rectangle of it and the trimming of a frame, and turns them into one quad.
 * The factories and `init` methods end in `setTexture` and `setPicture`. These and the flip and
 * depth setters only mark the quad stale, and `quad` rebuilds it when it is next wanted.
 */
#include "engine/scene/Sprite.h"

#include <utility>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

Sprite* Sprite::create(const std::string& file) {
    return engine::create<Sprite, &Sprite::initWithFile>(file);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    // A failed load passes null on, and `initWithTexture` turns it into a null sprite.
    return createWithTexture(TextureCache::instance().load(file), rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return texture ? createWithTexture(texture, {{}, texture->size()}) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return engine::create<Sprite, &Sprite::initWithTexture>(texture, rect);
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
    return engine::create<Sprite, &Sprite::initWithFrame>(frame);
}

Sprite* Sprite::createWithFrameName(const std::string& name) {
    return createWithFrame(SpriteFrameCache::instance().frame(name));
}

Sprite::Sprite() {
    setAnchor({0.5f, 0.5f});
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::instance().load(file);
    return texture && initWithTexture(texture, {{}, texture->size()});
}

bool Sprite::initWithFrame(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->texture(), frame->rect())) return false;
    // `initWithTexture` knows only a plain rectangle, so the frame's rotation and trimming are
    // added after it.
    setFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return false;
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    m_texture = texture;
    // Texture coordinates depend on the texture's size: 32 pixels are half of a 64-pixel width but
    // a quarter of 128.
    m_quadStale = true;
}

void Sprite::setTextureRect(const Rect& rect) {
    // A plain rectangle drops the rotation and trimming of an earlier frame.
    setPicture(rect, false, {}, rect.size);
}

SpriteFrame* Sprite::frame() const {
    return engine::create<SpriteFrame>(m_texture.get(), m_rect, m_rotated, m_trimOffset, m_untrimmedSize);
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->texture());
    setPicture(frame->rect(), frame->isRotated(), frame->offset(), frame->originalSize());
}

void Sprite::setPicture(const Rect& rect, bool rotated, const Point& trimOffset, const Size& untrimmedSize) {
    m_rect = rect;
    m_rotated = rotated;
    m_trimOffset = trimOffset;
    m_untrimmedSize = untrimmedSize;
    m_quadStale = true;
    // The untrimmed size counts, so frames of an animation that were trimmed differently keep the
    // same anchor point.
    setContentSize(untrimmedSize);
}

void Sprite::setFlippedX(bool flipped) {
    m_flippedX = flipped;
    m_quadStale = true;
}

void Sprite::setFlippedY(bool flipped) {
    m_flippedY = flipped;
    m_quadStale = true;
}

void Sprite::setDepth(float depth) {
    m_depth = depth;
    m_quadStale = true;
}

const Quad& Sprite::quad() {
    if (std::exchange(m_quadStale, false)) {
        const Point offset{m_flippedX ? -m_trimOffset.x : m_trimOffset.x,
                           m_flippedY ? -m_trimOffset.y : m_trimOffset.y};
        // The trim offset runs from the centre of the untrimmed picture to that of the rectangle,
        // so a flip negates it. Untrimmed 100 x 80, rectangle 60 x 40 and offset (5, -10) put the
        // corner at (50 - 30 + 5, 40 - 20 - 10) = (25, 10); flipped in x it is (15, 10).
        m_quad.setRect({m_untrimmedSize.center() - m_rect.size.center() + offset, m_rect.size});
        m_quad.setDepth(m_depth);
        if (m_texture) m_quad.setTextureRect(m_rect, m_texture->size(), m_rotated);
        // Flips come after the texture rectangle, which writes the coordinates they mirror.
        if (m_flippedX) m_quad.flipTextureX();
        if (m_flippedY) m_quad.flipTextureY();
    }
    // Colour changes do not mark the quad stale here, so the colour is written on each call.
    m_quad.setColor(displayedColor());
    return m_quad;
}

void Sprite::draw() {
    if (m_texture && !m_rect.size.isEmpty()) Renderer::instance().drawQuad(quad(), m_texture, m_program, m_blend);
}

}  // namespace engine
