#pragma once

#include "engine/input/TextInput.h"
#include "engine/text/Label.h"

namespace engine {

/// The label inside a text field: takes the keyboard's text and shows it, masked if need be, or a placeholder.
class TextFieldLabel : public Label, public TextInputDelegate {
public:
    /// What has been entered, as against the `text()` that is shown.
    const std::string& value() const { return m_value; }
    void setValue(const std::string& value);
    const std::string& placeholder() const { return m_placeholder; }
    void setPlaceholder(const std::string& placeholder);
    /// In characters, for what is typed; 0 is no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    bool isPassword() const { return m_password; }
    void setPassword(bool password);
    /// What stands for each character of a password.
    void setMask(const std::string& mask);

    void draw() override;
    void onExit() override;

private:
    void onInsertText(std::string_view text) override;
    void onDeleteBackward() override;
    Rect textInputArea() const override { return worldBoundingBox(); }
    void showValue();

    std::string m_value;
    std::string m_placeholder;
    std::string m_mask = "*";
    int m_maxLength = 0;
    bool m_password = false;
};

}  // namespace engine
