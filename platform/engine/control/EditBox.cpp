#include "engine/control/EditBox.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/input/TextEditing.h"
#include "engine/scene/ClipNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kFontShareOfHeight = 0.6f;
constexpr float kCaretWidth = 2;
constexpr float kBlinkSeconds = 0.5f;
constexpr std::uint8_t kPlaceholderOpacity = 120;
constexpr std::string_view kBullet = "\u2022";

}  // namespace

bool EditBox::init(Size size, NineSlice* background) {
    m_label = Label::create("", "Arial", std::max(1.f, size.height * kFontShareOfHeight));
    m_label->setAnchor({0, 0.5f});
    m_caret = ColorLayer::create({}, {});
    m_caret->setVisible(false);
    m_clip = ClipNode::create({});
    m_clip->addChild(m_label);
    m_clip->addChild(m_caret);
    addChild(m_clip);

    setCascadeColor(false);  // the owner's colour is meant for the text
    setZoomsOnTouch(false);
    addListener(ControlEvent::TouchUpInside, {this, &EditBox::attachKeyboard});
    ControlButton::init(nullptr, background);
    setPreferredSize(size);
    return true;
}

void EditBox::setText(const std::string& text) {
    m_text = text;
    showText();
}

void EditBox::setPlaceholder(const std::string& placeholder) {
    m_placeholder = placeholder;
    showText();
}

void EditBox::setFontName(const std::string& name) {
    m_label->setFontName(name);
    showText();
}

void EditBox::setFontSize(float size) {
    m_label->setFontSize(size);
    showText();
}

void EditBox::setFontColor(Color3 color) {
    m_fontColor = color;
    showText();
}

void EditBox::setInputFlag(InputFlag flag) {
    m_inputFlag = flag;
    showText();
}

void EditBox::attachKeyboard() {
    TextInput::instance().attach(this);
}

void EditBox::detachKeyboard() {
    TextInput::instance().detach(this);
}

void EditBox::setContentSize(const Size& size) {
    setPreferredSize(size);
}

void EditBox::setOpacity(std::uint8_t opacity) {
    ControlButton::setOpacity(opacity);
    showText();
}

void EditBox::needsLayout() {
    ControlButton::needsLayout();
    showText();
}

bool EditBox::onTouchBegan(Touch* touch) {
    if (ControlButton::onTouchBegan(touch)) return true;
    detachKeyboard();
    return false;
}

void EditBox::onExit() {
    detachKeyboard();
    ControlButton::onExit();
}

void EditBox::onInsertText(std::string_view text) {
    std::string accepted(text);
    if (m_inputMode == InputMode::Numeric) std::erase_if(accepted, [](char c) { return c < '0' || c > '9'; });
    m_composition.clear();
    m_keyboardEvents.inserted |= appendCharacters(m_text, accepted, m_maxLength);
    showText();
}

void EditBox::onDeleteBackward() {
    m_keyboardEvents.deleted |= !m_text.empty();
    dropLastCharacter(m_text);
    showText();
}

void EditBox::onComposition(std::string_view text) {
    m_composition = text;
    showText();
}

void EditBox::onKeyboardAttached() {
    using namespace actions;
    m_keyboardEvents.attached = true;
    m_caret->runAction(repeatForever(sequence({show(), delay(kBlinkSeconds), hide(), delay(kBlinkSeconds)})));
}

void EditBox::onKeyboardDetached() {
    m_keyboardEvents.detached = true;
    m_caret->stopAllActions();
    m_caret->setVisible(false);
    onComposition({});
}

Rect EditBox::textInputArea() const {
    return worldBoundingBox();
}

void EditBox::showText() {
    if (!m_label) return;
    const std::string typed = m_text + m_composition;
    if (typed.empty()) {
        m_label->setText(m_placeholder);
    } else {
        m_label->setText(m_inputFlag == InputFlag::Password ? masked(typed, kBullet) : typed);
    }
    m_label->setColor(m_fontColor);
    m_label->setOpacity(typed.empty() ? std::min(opacity(), kPlaceholderOpacity) : opacity());

    const Size room(std::max(0.f, contentSize().width - 2 * kPadding), contentSize().height);
    m_clip->setPosition(kPadding, 0);
    m_clip->setContentSize(room);

    // A text too long for the box shows its end, where the typing happens.
    const float width = typed.empty() ? 0 : m_label->contentSize().width;
    const float left = std::min(0.f, room.width - kCaretWidth - width);
    m_label->setPosition(left, room.height / 2);
    m_caret->setColor(m_fontColor);
    m_caret->setContentSize({kCaretWidth, m_label->fontSize()});
    m_caret->setPosition(left + width, (room.height - m_label->fontSize()) / 2);
}

}  // namespace engine
