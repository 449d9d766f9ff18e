#pragma once

#include "engine/widget/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

class GradientLayer;

/// The colour behind a panel's background picture.
struct PanelFill {
    /// The numbers are those of layout files.
    enum class Kind { None = 0, Solid = 1, Gradient = 2 };

    Kind kind = Kind::None;
    Color3 solid{255, 255, 255};
    Color3 gradientStart{255, 255, 255};
    Color3 gradientEnd{255, 255, 255};
    /// Points from the start colour to the end colour.
    Point gradientDirection{0, -1};
    uint8_t opacity = 255;
};

/// A rectangle that groups other widgets, with an optional background and clipping. Anchored at its corner.
class Panel : public Widget {
public:
    Panel();
    const char* description() const override { return "Panel"; }

    bool isClipping() const override { return m_clipping; }
    void setClipping(bool clipping) { m_clipping = clipping; }
    const PanelFill& fill() const { return m_fill; }
    void setFill(const PanelFill& fill);
    /// A plain background is centred at its natural size; a nine-slice one covers the panel.
    void setBackground(const PictureSource& source);
    void setBackgroundNineSlice(bool enabled);
    void setBackgroundCapInsets(Rect insets);

protected:
    /// How far a finger travels before its touch counts as a drag.
    static constexpr float kDragThreshold = 10;

    void refreshLook() override;
    bool usesCustomSize() const override { return true; }

private:
    void refreshFill();

    Picture m_background{*this, kLookZOrder + 1};
    PanelFill m_fill;
    Ref<GradientLayer> m_fillNode;
    bool m_clipping = false;
};

}  // namespace engine
