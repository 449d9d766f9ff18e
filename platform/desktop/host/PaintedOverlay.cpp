#include "desktop/host/PaintedOverlay.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace desktop {

PaintedOverlay::~PaintedOverlay() = default;

void PaintedOverlay::draw() {
    const engine::Size window = engine::View::instance().designSize();
    const float scale = engine::View::instance().viewport().size.width / window.width;
    if (!isShown() || scale <= 0) return;
    if (!m_picture || scale != m_pictureScale) m_picture = engine::make<engine::Texture>(paint(scale));
    m_pictureScale = scale;

    engine::Quad quad;
    quad.setRect({{0, 0}, window});
    quad.setTextureRect({{0, 0}, m_picture->size()}, m_picture->size());
    engine::Renderer::instance().drawQuad(quad, m_picture);
}

}  // namespace desktop
