/*
 * Declares a two-state widget built from five pictures, of which one box and at most one mark are
 * meant to be visible at a time. Clicks and setChecked change the same flag, and the look is
 * derived from it.
 */
#pragma once

#include "engine/widget/Picture.h"
#include "engine/widget/Widget.h"

namespace engine {

/// A box whose mark each click switches on or off.
class CheckBox : public Widget {
public:
    // Initialisers without names must follow this order, in which the mark comes third, before the
    // disabled box.
    struct Pictures {
        PictureSource box;
        PictureSource pressedBox;
        PictureSource mark;
        PictureSource disabledBox;
        PictureSource disabledMark;
    };

    CheckBox() { setTouchEnabled(true); }
    const char* description() const override { return "CheckBox"; }

    void setPictures(const Pictures& pictures);
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);
    /// Called when a click has changed the state.
    void onToggle(Listener listener) { m_onToggle = std::move(listener); }

    // The box alone sets the size; a larger mark does not widen it.
    Size contentSize() const override { return m_box.naturalSize(); }
    Node* virtualRenderer() const override { return m_box.node(); }
    void touchEnded(Point point) override;

protected:
    void refreshLook() override;
    void refreshState() override { refreshLook(); }

private:
    Picture m_box{*this, kLookZOrder};
    Picture m_pressedBox{*this, kLookZOrder};
    Picture m_disabledBox{*this, kLookZOrder};
    Picture m_mark{*this, kLookZOrder + 1};
    Picture m_disabledMark{*this, kLookZOrder + 1};
    bool m_checked = false;
    Listener m_onToggle;
};

}  // namespace engine
