/*
 * Builds an edit box on its normal background, adds the pressed and disabled ones when given, and
 * raises a low height to 40, so 200 by 30 becomes 200 by 40.
 */
#include "tavixsupport/ui/layout/KxEditBoxEx.h"

KxEditBoxEx* KxEditBoxEx::create(engine::Size size, engine::NineSlice* normal, engine::NineSlice* pressed,
                                 engine::NineSlice* disabled) {
    constexpr float kMinimumHeight = 40;
    auto* box = engine::create<KxEditBoxEx>(engine::Size{size.width, std::max(size.height, kMinimumHeight)}, normal);
    if (!box) return nullptr;
    if (pressed) box->setBackground(engine::ControlState::Highlighted, pressed);
    if (disabled) box->setBackground(engine::ControlState::Disabled, disabled);
    return box;
}
