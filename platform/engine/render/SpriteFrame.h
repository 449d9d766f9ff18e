#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// One picture within a texture, possibly trimmed of its transparent margin and turned to fit its sheet.
class SpriteFrame : public Object {
public:
    /// Null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    /// The whole texture.
    static SpriteFrame* create(Texture* texture);

    bool init(Texture* texture, const Rect& rect, bool rotated, const Point& offset, const Size& originalSize);

    Texture* texture() const { return m_texture.get(); }
    /// In pixels from the texture's top left, with the picture's upright size.
    const Rect& rect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    /// From the centre of the untrimmed picture to the centre of the trimmed one.
    const Point& offset() const { return m_offset; }
    /// The untrimmed size.
    const Size& originalSize() const { return m_originalSize; }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

}  // namespace engine
