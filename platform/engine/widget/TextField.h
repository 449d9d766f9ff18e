#pragma once

#include "engine/widget/TextFieldLabel.h"
#include "engine/widget/TextWidget.h"

namespace engine {

/// A line of text that takes the keyboard when touched. Font, placeholder, length and mask are set on its `label()`.
class TextField : public TextWidget<TextFieldLabel> {
public:
    TextField();
    const char* description() const override { return "TextField"; }

    const std::string& text() const override { return label().value(); }
    void setText(const std::string& text) override { label().setValue(text); }
    void setTouchSize(Size size) { m_touchSize = size; }

    /// The touch size, else the custom size, else the text's: an empty field must still be there to touch.
    Size contentSize() const override;
    bool touchBegan(Point point) override;

private:
    Size m_touchSize;
};

}  // namespace engine
