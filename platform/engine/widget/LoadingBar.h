#pragma once

#include "engine/widget/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

/// A widget that shows a percentage as that much of a picture.
class LoadingBar : public Widget {
public:
    /// The numbers are those of layout files.
    enum class Direction { FromLeft = 0, FromRight = 1 };

    const char* description() const override { return "LoadingBar"; }

    void setPicture(const PictureSource& source);
    /// A nine-slice bar always takes its custom size, and shrinks where a plain one is cut.
    void setNineSlice(bool enabled);
    void setCapInsets(Rect insets);
    void setDirection(Direction direction);
    int percent() const { return m_percent; }
    /// Limited to 0..100.
    void setPercent(int percent);

    Size contentSize() const override { return m_bar.naturalSize(); }
    Node* virtualRenderer() const override { return m_bar.node(); }

protected:
    void refreshLook() override;
    bool usesCustomSize() const override { return m_bar.isNineSlice() || !ignoresSize(); }

private:
    Picture m_bar{*this, kLookZOrder};
    Direction m_direction = Direction::FromLeft;
    int m_percent = 100;
};

}  // namespace engine
