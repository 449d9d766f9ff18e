#pragma once

#include "engine/text/Label.h"
#include "engine/text/TextHolder.h"
#include "engine/widget/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

/// A widget with a picture for each of its normal, pressed and disabled states, and a title.
/// A state without a picture shows the normal one, darkened.
class Button : public Widget, public TextHolder {
public:
    Button();
    const char* description() const override { return "Button"; }

    /// An empty name leaves that state's picture as it is.
    void setPictures(const PictureSource& normal, const PictureSource& pressed = {},
                     const PictureSource& disabled = {});
    /// A nine-slice button always takes its custom size.
    void setNineSlice(bool enabled);
    void setCapInsets(Rect insets);

    /// The title.
    const std::string& text() const override { return m_title->text(); }
    void setText(const std::string& text) override { m_title->setText(text); }
    Color3 titleColor() const { return m_title->color(); }
    void setTitleColor(Color3 color) { m_title->setColor(color); }
    /// For the title's font and stroke.
    Label& title() const { return *m_title; }

    Size contentSize() const override { return m_normal.node() ? m_normal.naturalSize() : customSize(); }
    Node* virtualRenderer() const override { return currentPicture().node(); }

protected:
    void refreshLook() override;
    void refreshState() override { refreshLook(); }
    bool usesCustomSize() const override { return m_normal.isNineSlice() || !ignoresSize(); }

private:
    const Picture& currentPicture() const { return pictureForState(m_normal, m_pressed, m_disabled); }

    Picture m_normal{*this, kLookZOrder};
    Picture m_pressed{*this, kLookZOrder};
    Picture m_disabled{*this, kLookZOrder};
    Ref<Label> m_title;
};

}  // namespace engine
