/*
 * Fits the frame into the surface and converts positions between surface pixels and design points
 * through that viewport. Setting the frame size overwrites the other two sizes, so it must come
 * first.
 */
#include "engine/render/View.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Immortal.h"

namespace engine {

View& View::instance() {
    return immortal<View>();
}

void View::setFrameSize(const Size& pixels) {
    m_frameSize = m_designSize = m_surfaceSize = pixels;
}

Rect View::viewport() const {
    // The tighter side decides: a 640 x 960 frame in a 1280 x 1080 surface gets zoom 1.125,
    // covering 720 x 1080 from x = 280.
    const float zoom = std::min(m_surfaceSize.width / m_frameSize.width, m_surfaceSize.height / m_frameSize.height);
    const Size size{std::round(m_frameSize.width * zoom), std::round(m_frameSize.height * zoom)};
    const Point margin = m_surfaceSize.center() - size.center();
    return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Point View::toPoints(const Point& pixel) const {
    const Rect area = viewport();
    // Points count upwards, hence the flipped y.
    return {(pixel.x - area.minX()) * m_designSize.width / area.size.width,
            (m_surfaceSize.height - pixel.y - area.minY()) * m_designSize.height / area.size.height};
}

Point View::toPixels(const Point& point) const {
    const Rect area = viewport();
    return {area.minX() + point.x * area.size.width / m_designSize.width,
            m_surfaceSize.height - area.minY() - point.y * area.size.height / m_designSize.height};
}

}  // namespace engine
