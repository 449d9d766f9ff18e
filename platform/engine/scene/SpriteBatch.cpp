/*
 * Holds an open array of quads over one texture and hands them to the renderer in a single call.
 * The edit methods accept an index past the end, each in its own way, and `drawnArea` measures the
 * quads anew whenever it is asked.
 */
#include "engine/scene/SpriteBatch.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(const std::string& file, size_t capacity) {
    return createWithTexture(TextureCache::instance().load(file), capacity);
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture, size_t capacity) {
    return engine::create<SpriteBatch, &SpriteBatch::initWithTexture>(texture, capacity);
}

bool SpriteBatch::initWithTexture(Texture* texture, size_t capacity) {
    m_texture = texture;
    m_quads.reserve(capacity);
    return texture != nullptr;
}

void SpriteBatch::insertQuad(const Quad& quad, size_t index) {
    // With 3 quads, index 7 becomes 3 and appends. Inserting earlier moves the later quads up by
    // one, so indexes kept elsewhere shift.
    m_quads.insert(m_quads.begin() + std::min(index, m_quads.size()), quad);
}

void SpriteBatch::updateQuad(const Quad& quad, size_t index) {
    // With 2 quads, index 4 grows the array to 5 and leaves 2 and 3 empty.
    if (index >= m_quads.size()) m_quads.resize(index + 1);
    m_quads[index] = quad;
}

void SpriteBatch::removeQuad(size_t index) {
    // Later quads move down by one; an index past the end is ignored.
    if (index < m_quads.size()) m_quads.erase(m_quads.begin() + index);
}

std::optional<Rect> SpriteBatch::drawnArea() const {
    // Starts from the content box, so the area is never smaller: content 100 wide and a quad from
    // -10 to 20 give left -10 and width 110.
    float left = 0, bottom = 0, right = contentSize().width, top = contentSize().height;
    for (const Quad& quad : m_quads) {
        for (const Vertex& corner : {quad.bottomLeft, quad.bottomRight, quad.topLeft, quad.topRight}) {
            left = std::min(left, corner.x);
            bottom = std::min(bottom, corner.y);
            right = std::max(right, corner.x);
            top = std::max(top, corner.y);
        }
    }
    return Rect{left, bottom, right - left, top - bottom};
}

void SpriteBatch::draw() {
    if (m_texture) Renderer::instance().drawQuads(m_quads, m_texture, m_program);
}

}  // namespace engine
