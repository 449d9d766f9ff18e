#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// Maps the points that the game is laid out in to the pixels of the window.
class View {
public:
    static View& instance();

    /// The size in pixels that the host opened the window with. It fixes the picture's aspect, and resets the
    /// surface and design sizes to the same.
    void setFrameSize(const Size& pixels);
    const Size& frameSize() const { return m_frameSize; }
    /// The size in points that is stretched over the whole frame.
    void setDesignSize(const Size& points) { m_designSize = points; }
    const Size& designSize() const { return m_designSize; }
    /// The window's drawable size now. After a resize the frame is centred in it, between black bars.
    void setSurfaceSize(const Size& pixels) { m_surfaceSize = pixels; }
    const Size& surfaceSize() const { return m_surfaceSize; }

    /// The surface pixels that the frame covers.
    Rect viewport() const;
    /// From surface pixels counted from the top left, as pointers report them, to points; and back.
    Point toPoints(const Point& pixel) const;
    Point toPixels(const Point& point) const;

private:
    static constexpr float kDefaultWidth = 640;
    static constexpr float kDefaultHeight = 960;

    Size m_frameSize{kDefaultWidth, kDefaultHeight};
    Size m_designSize = m_frameSize;
    Size m_surfaceSize = m_frameSize;
};

}  // namespace engine
