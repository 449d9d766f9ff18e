#pragma once

#include "engine/control/EditBox.h"

/// An edit box that leaves touches to whoever holds it.
class KxEditBoxEx : public engine::EditBox {
public:
    /// The height is at least 40.
    static KxEditBoxEx* create(engine::Size size, engine::NineSlice* normal, engine::NineSlice* pressed = nullptr,
                               engine::NineSlice* disabled = nullptr);

    bool onTouchBegan(engine::Touch*) override { return false; }
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch*) override {}
    void onTouchCancelled(engine::Touch*) override {}

    /// The box's own touch handling, for a holder that drives it.
    bool forwardTouchBegan(engine::Touch* touch) { return EditBox::onTouchBegan(touch); }
    void forwardTouchMoved(engine::Touch* touch) { EditBox::onTouchMoved(touch); }
    void forwardTouchEnded(engine::Touch* touch) { EditBox::onTouchEnded(touch); }
    void forwardTouchCancelled(engine::Touch* touch) { EditBox::onTouchCancelled(touch); }
};
