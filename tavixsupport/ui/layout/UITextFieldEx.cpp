/*
 * Wraps an edit box as a widget, and puts such a widget in the place of a layout's text field.
 * Creation makes the box first, because the look, size and text calls all go to it. The box raises
 * flags for what the keyboard does, and the frame update turns them into events for the listeners.
 */
#include "tavixsupport/ui/layout/UITextFieldEx.h"

#include "engine/scene/NineSlice.h"
#include "engine/widget/TextField.h"

using engine::EditBox;

UITextFieldEx* UITextFieldEx::create(const engine::TextField* source) {
    return engine::create<UITextFieldEx>(source);
}

bool UITextFieldEx::init(const engine::TextField* source) {
    // The lines below use m_box, which is null when making the box fails.
    if (!initEditor(source)) return false;
    addNode(m_box, kLookZOrder);
    refreshLook();
    setTouchEnabled(true);
    setUpdateEnabled(true);
    return true;
}

bool UITextFieldEx::initEditor(const engine::TextField* source) {
    constexpr engine::Size kDefaultSize{100, 100};
    m_box = KxEditBoxEx::create(source ? source->contentSize() : kDefaultSize,
                                engine::NineSlice::create("content/ui/common/editbg.png"));
    if (!m_box) return false;
    if (source) setColor(source->color());
    setSize(m_box->contentSize());
    return true;
}

void UITextFieldEx::refreshLook() {
    m_box->setAnchor(anchor());
    m_box->setFontColor(color());
    // Of the box's backgrounds only the normal one takes the opacity, and it may be absent.
    if (auto* background = m_box->background(engine::ControlState::Normal)) background->setOpacity(opacity());
}

void UITextFieldEx::setPasswordEnabled(bool enabled) {
    // Switching off sets Sensitive; a flag chosen before the password was switched on does not
    // come back.
    m_box->setInputFlag(enabled ? EditBox::InputFlag::Password : EditBox::InputFlag::Sensitive);
}

void UITextFieldEx::SetContentSize(engine::Size size) {
    // Keeps three sizes equal: the renderer's here, then the box's and the widget's in
    // setTouchSize.
    renderer()->setContentSize(size);
    setTouchSize(size);
}

void UITextFieldEx::setTouchSize(engine::Size size) {
    m_box->setPreferredSize(size);
    setSize(size);
}

bool UITextFieldEx::touchBegan(engine::Point point) {
    const bool result = Widget::touchBegan(point);
    // Opens the keyboard on the press, whatever the base class returned.
    m_box->attachKeyboard();
    return result;
}

void UITextFieldEx::touchEnded(engine::Point point) {
    Widget::touchEnded(point);
    m_box->sendEvent(engine::ControlEvent::TouchUpInside);
}

void UITextFieldEx::update(float) {
    EditBox::KeyboardEvents& raised = m_box->keyboardEvents();
    // Each flag is cleared before its listeners run, so one raised again by its own listener waits
    // for the next frame. Two insertions between updates give one event, and a detach followed by
    // an attach is still reported as attach, then detach.
    if (std::exchange(raised.attached, false)) attachWithIMEEvent();
    if (std::exchange(raised.detached, false)) detachWithIMEEvent();
    if (std::exchange(raised.inserted, false)) insertTextEvent();
    if (std::exchange(raised.deleted, false)) deleteBackwardEvent();
}

void UITextFieldEx::fire(Event event) {
    // The event's own listener runs before the common one. The enum value is the index, so
    // InsertText uses m_listeners[2].
    listenerOf(event)(this);
    m_onAnyEvent(this, event);
}

UITextFieldEx* TextField2Ex(engine::Widget* field) {
    const auto* source = dynamic_cast<engine::TextField*>(field);
    UITextFieldEx* replacement = source && source->parent() ? UITextFieldEx::create(source) : nullptr;
    if (!replacement) return nullptr;

    const engine::TextFieldLabel& label = source->label();
    replacement->setPlaceHolder(label.placeholder());
    replacement->setName(source->name());
    replacement->setText(source->text());
    replacement->setFontName(label.fontName());
    // The cast cuts fractions: 22.5 becomes 22.
    replacement->setFontSize(static_cast<int>(label.fontSize()));
    replacement->setAnchor(source->anchor());
    replacement->setPosition(source->position());
    replacement->setZOrder(source->zOrder());
    replacement->setPasswordEnabled(label.isPassword());
    replacement->setEditBoxTouchPriority(0);
    // Replaces the touch setting that init switched on.
    replacement->setTouchEnabled(source->isTouchEnabled());
    replacement->setMaxLength(label.maxLength());
    replacement->SetReturnType(EditBox::ReturnType::Done);

    // The new widget goes in while the old one still knows its parent. Removal comes last, as the
    // parent may hold the last reference to the field.
    field->parent()->addChild(replacement);
    field->removeFromParent();
    return replacement;
}
