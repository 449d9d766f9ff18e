/*
 * Keeps the entered value apart from the text on show. Setters and keyboard edits change the
 * stored fields, then call showValue, which picks the placeholder, the masked value or the value
 * itself.
 */
#include "engine/widget/TextFieldLabel.h"

#include "engine/input/TextEditing.h"

namespace engine {

void TextFieldLabel::setValue(const std::string& value) {
    m_value = value;
    showValue();
}

void TextFieldLabel::setPlaceholder(const std::string& placeholder) {
    m_placeholder = placeholder;
    showValue();
}

void TextFieldLabel::setPassword(bool password) {
    m_password = password;
    showValue();
}

void TextFieldLabel::setMask(const std::string& mask) {
    // An empty mask is ignored and the previous one stays in use.
    if (!mask.empty()) m_mask = mask;
    showValue();
}

void TextFieldLabel::draw() {
    // The placeholder is drawn at half strength, whatever opacity the label has been given.
    const uint8_t full = opacity();
    if (m_value.empty()) setOpacity(full / 2);
    Label::draw();
    // Without this, drawing an empty field would halve the opacity again each time: 255, 127, 63.
    setOpacity(full);
}

void TextFieldLabel::onExit() {
    // The shared text input must let go of this label when it leaves the scene.
    TextInput::instance().detach(this);
    Label::onExit();
}

void TextFieldLabel::onInsertText(std::string_view text) {
    appendCharacters(m_value, std::string(text), m_maxLength);
    showValue();
}

void TextFieldLabel::onDeleteBackward() {
    dropLastCharacter(m_value);
    showValue();
}

void TextFieldLabel::showValue() {
    if (m_value.empty()) {
        setText(m_placeholder);
    } else {
        setText(m_password ? masked(m_value, m_mask) : m_value);
    }
}

}  // namespace engine
