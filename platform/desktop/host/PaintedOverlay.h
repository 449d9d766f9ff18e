#pragma once

#include "desktop/Overlay.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {
class Texture;
}  // namespace engine

namespace desktop {

/// An overlay that is painted as one window-sized picture, and painted again only when it has changed or the window's
/// scale has.
class PaintedOverlay : public Overlay {
public:
    ~PaintedOverlay() override;

    /// The window-sized picture that `draw` shows, at that many pixels to a point.
    virtual engine::Image paint(float scale = 1) const = 0;
    void draw() override;

protected:
    /// Whether there is anything to draw.
    virtual bool isShown() const = 0;
    void repaint() { m_picture.reset(); }

private:
    engine::Ref<engine::Texture> m_picture;
    float m_pictureScale = 0;
};

}  // namespace desktop
