/*
 * Creates the label and scales it with the touch.
 */
#include "engine/widget/LabelWidget.h"

namespace engine {

LabelWidget::LabelWidget() : TextWidget(Label::create({}, kDefaultFont, kDefaultFontSize, {}, HorizontalAlign::Left)) {}

void LabelWidget::refreshState() {
    constexpr float kPressedScale = 1.2f;
    if (!m_touchScale) return;
    const float scale = isPressed() ? kPressedScale : 1;
    // Keeps the sign, so a label mirrored at -1 swells to -1.2.
    label().setScale(std::copysign(scale, label().scaleX()), std::copysign(scale, label().scaleY()));
}

}  // namespace engine
