#pragma once

#include "engine/scene/Colorable.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour.
class ColorLayer : public Colored<Layer> {
public:
    /// Window-sized, unless a size is given.
    static ColorLayer* create(const Color4& color);
    static ColorLayer* create(const Color4& color, const Size& size);

    /// Transparent until given a colour.
    ColorLayer();
    bool initWithColor(const Color4& color);
    void draw() override;
};

/// A layer that blends from a start colour to an end colour along a direction, downwards unless told otherwise.
/// Its own colour is the start colour; its opacity applies to both ends.
class GradientLayer : public ColorLayer {
public:
    static GradientLayer* create(const Color4& start, const Color4& end, const Point& direction = {0, -1});
    bool init(const Color4& start, const Color4& end, const Point& direction);

    void setStartColor(const Color3& color) { setColor(color); }
    void setEndColor(const Color3& color);
    void setDirection(const Point& direction) { m_direction = direction; }
    void draw() override;

private:
    uint8_t m_startOpacity = 255;
    Color4 m_end{0, 0, 0, 255};
    Point m_direction{0, -1};
};

}  // namespace engine
