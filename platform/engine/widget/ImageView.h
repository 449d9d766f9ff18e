#pragma once

#include "engine/widget/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

/// A widget that shows one picture.
class ImageView : public Widget {
public:
    const char* description() const override { return "ImageView"; }

    void setPicture(const PictureSource& source);
    const PictureSource& pictureSource() const { return m_picture.source(); }
    /// A nine-slice image always takes its custom size.
    void setNineSlice(bool enabled);
    void setCapInsets(Rect insets);

    Size contentSize() const override { return m_picture.naturalSize(); }
    /// Null while no picture is shown.
    Node* virtualRenderer() const override { return m_picture.node(); }

protected:
    void refreshLook() override { m_picture.show(bounds()); }
    bool usesCustomSize() const override { return m_picture.isNineSlice() || !ignoresSize(); }
    Picture& picture() { return m_picture; }

private:
    Picture m_picture{*this, kLookZOrder};
};

}  // namespace engine
