#pragma once

#include "engine/widget/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

/// A bar with a ball that the finger slides to choose a percentage.
class Slider : public Widget {
public:
    Slider() { setTouchEnabled(true); }
    const char* description() const override { return "Slider"; }

    void setBarPicture(const PictureSource& source);
    void setProgressPicture(const PictureSource& source);
    void setBallPictures(const PictureSource& normal, const PictureSource& pressed, const PictureSource& disabled);
    /// A nine-slice slider always takes its custom size.
    void setNineSlice(bool enabled);
    int percent() const { return m_percent; }
    /// Limited to 0..100.
    void setPercent(int percent);
    /// Called when the finger has changed the percentage.
    void onSlide(Listener listener) { m_onSlide = std::move(listener); }

    Size contentSize() const override { return m_bar.naturalSize(); }
    Node* virtualRenderer() const override { return m_bar.node(); }
    bool hitTest(Point point) const override;

protected:
    void refreshLook() override;
    void refreshState() override { refreshLook(); }
    bool usesCustomSize() const override { return m_bar.isNineSlice() || !ignoresSize(); }
    void dragBegan(Point point) override { dragMoved(point); }
    bool dragMoved(Point point) override;

private:
    Picture m_bar{*this, kLookZOrder};
    Picture m_progress{*this, kLookZOrder + 1};
    Picture m_ball{*this, kLookZOrder + 2};
    Picture m_pressedBall{*this, kLookZOrder + 2};
    Picture m_disabledBall{*this, kLookZOrder + 2};
    int m_percent = 0;
    Listener m_onSlide;
};

}  // namespace engine
