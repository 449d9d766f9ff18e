/*
 * Creates sprite frames and fills them in; `init` stores whatever it is given and returns false
 * only for a null texture.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    // Upright and untrimmed: no offset, and the original size equals the rectangle's.
    return engine::create<SpriteFrame>(texture, rect, false, Point{}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture) {
    return texture ? create(texture, {{}, texture->size()}) : nullptr;
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Point& offset,
                       const Size& originalSize) {
    m_texture = texture;
    m_rect = rect;
    m_rotated = rotated;
    m_offset = offset;
    m_originalSize = originalSize;
    return texture != nullptr;
}

}  // namespace engine
