/*
 * Turns a source name into a frame and the frame into one node in the owner's renderer, a sprite
 * or a nine-slice. Loading and slicing choose the node through rebuild and setNode; the show
 * methods then place, scale, flip and tint it. m_frame stays the whole frame, even while the
 * sprite displays a cut of it, so sizes and later cuts start from the full picture.
 */
#include "engine/widget/Picture.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Widget.h"

namespace engine {
namespace {

constexpr Color4 kUntinted{255, 255, 255, 255};
constexpr Color4 kDimmed{166, 166, 166, 255};

SpriteFrame* loadFrame(const PictureSource& source) {
    if (source.kind == PictureSource::Kind::Frame) return SpriteFrameCache::instance().frame(source.name);
    Texture* texture = TextureCache::instance().load(source.name);
    return texture ? SpriteFrame::create(texture) : nullptr;
}

/// The columns of a frame from `start` on, both numbers being shares of its width.
SpriteFrame* cutFrame(const SpriteFrame& frame, float start, float width) {
    // In a rotated frame the picture's columns run along the texture's y axis, so the start moves
    // there. The shift needs the full width, before it is cut: 0.75 of 80 moves it by 60.
    Rect rect = frame.rect();
    (frame.isRotated() ? rect.origin.y : rect.origin.x) += rect.size.width * start;
    rect.size.width *= width;
    return create<SpriteFrame>(frame.texture(), rect, frame.isRotated(), Point{}, rect.size);
}

float stretch(float wanted, float natural) {
    return natural > 0 ? wanted / natural : 1;
}

}  // namespace

void Picture::load(const PictureSource& source) {
    if (source.name.empty()) return;
    m_source = source;
    m_frame = loadFrame(source);
    // A screen may have put nodes or a program on the sprite, which outlast a change of picture.
    auto* sprite = dynamic_cast<Sprite*>(m_node.get());
    if (sprite && m_frame && !m_nineSlice) {
        sprite->setFrame(m_frame);
    } else {
        rebuild();
    }
}

void Picture::adopt(Sprite* sprite) {
    // With m_frame empty, the size comes from the node, and switching slicing only sets the flag
    // instead of replacing the adopted sprite.
    m_source = {};
    m_frame = nullptr;
    m_nineSlice = false;
    setNode(sprite);
}

Ref<Node> Picture::detach() {
    // m_node is emptied first, so that adopt finds nothing to remove, and the local reference
    // keeps the node alive for the caller.
    const Ref<Node> node = std::exchange(m_node, nullptr);
    if (node) node->removeFromParent(false);
    adopt(nullptr);
    return node;
}

void Picture::setNineSlice(bool enabled) {
    if (std::exchange(m_nineSlice, enabled) != enabled && m_frame) rebuild();
}

void Picture::setCapInsets(Rect insets) {
    m_capInsets = insets;
    if (auto* slices = dynamic_cast<NineSlice*>(m_node.get())) slices->setCapInsets(insets);
}

void Picture::rebuild() {
    if (!m_frame) {
        setNode(nullptr);
    } else if (m_nineSlice) {
        setNode(NineSlice::createWithFrame(m_frame, m_capInsets));
    } else {
        setNode(Sprite::createWithFrame(m_frame));
    }
}

void Picture::setNode(Ref<Node> node) {
    if (m_node) m_node->removeFromParent();
    m_node = std::move(node);
    // A fresh node counts as white and opaque, so only another colour is sent to it.
    m_appliedColor = kUntinted;
    if (m_node) m_owner.renderer()->addChild(m_node, m_zOrder);
}

Size Picture::naturalSize() const {
    if (m_frame) return m_frame->originalSize();
    return m_node ? m_node->contentSize() : Size{};
}

void Picture::show(Rect area, bool visible) {
    if (!m_node) return;
    Point anchor = m_owner.anchor();
    if (auto* sprite = dynamic_cast<Sprite*>(m_node.get())) {
        const Size natural = sprite->contentSize();
        sprite->setScale(stretch(area.size.width, natural.width), stretch(area.size.height, natural.height));
        sprite->setFlippedX(m_owner.isFlippedX());
        sprite->setFlippedY(m_owner.isFlippedY());
    } else {
        // A nine-slice is sized, not stretched by scale, and mirrored by a scale of -1; anchored
        // at its middle, it then stays within the area.
        anchor = {0.5f, 0.5f};
        m_node->setContentSize(area.size);
        m_node->setScale(m_owner.isFlippedX() ? -1.f : 1.f, m_owner.isFlippedY() ? -1.f : 1.f);
    }
    m_node->setAnchor(anchor);
    m_node->setPosition(area.origin + Point{anchor.x * area.size.width, anchor.y * area.size.height});
    m_node->setVisible(visible);
    applyColor();
}

/// Only a change is passed on, so that an adopted sprite keeps the tint that it came with.
void Picture::applyColor() {
    const Color3 own = m_owner.color();
    const Color4 color = modulate({own.r, own.g, own.b, m_owner.opacity()}, m_dimmed ? kDimmed : kUntinted);
    if (std::exchange(m_appliedColor, color) == color) return;
    // Throws std::bad_cast for a node that is not Colorable.
    auto& colored = dynamic_cast<Colorable&>(*m_node);
    colored.setColor(color.rgb());
    colored.setOpacity(color.a);
}

void Picture::showAround(Point center, bool visible) {
    const Size size = naturalSize();
    show({center - size.center(), size}, visible);
}

void Picture::showPart(Rect area, float fraction, bool fromRight) {
    // A quarter from the right of an area 200 wide has start 0.75, so it begins at 150 and is 50
    // wide.
    const float start = fromRight ? 1 - fraction : 0;
    if (auto* sprite = dynamic_cast<Sprite*>(m_node.get()); sprite && m_frame) {
        sprite->setFrame(cutFrame(*m_frame, start, fraction));
    }
    area.origin.x += area.size.width * start;
    area.size.width *= fraction;
    show(area, fraction > 0);
}

}  // namespace engine
