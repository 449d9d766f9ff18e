/*
 * Attaches its label to the shared text input before handling the press, so the label is already
 * attached when push listeners run.
 */
#include "engine/widget/TextField.h"

namespace engine {

TextField::TextField() : TextWidget(make<TextFieldLabel>()) {
    label().setFontSize(kDefaultFontSize);
    setTouchEnabled(true);
}

Size TextField::contentSize() const {
    if (!m_touchSize.isEmpty()) return m_touchSize;
    return customSize().isEmpty() ? TextWidget::contentSize() : customSize();
}

bool TextField::touchBegan(Point point) {
    TextInput::instance().attach(&label());
    return Widget::touchBegan(point);
}

}  // namespace engine
