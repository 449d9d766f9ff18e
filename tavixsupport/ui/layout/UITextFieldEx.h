#pragma once

#include <array>

#include "engine/text/TextHolder.h"
#include "engine/widget/Widget.h"
#include "tavixsupport/ui/layout/KxEditBoxEx.h"

namespace engine {
class TextField;
}

/// A text-field widget that is an edit box inside, and so opens the platform's keyboard and reports what it does.
class UITextFieldEx : public engine::Widget, public engine::TextHolder {
public:
    enum class Event { Attach = 0, Detach = 1, InsertText = 2, DeleteBackward = 3 };
    using EventListener = engine::Callback<engine::Widget*, Event>;

    /// Takes its size and colour from a layout's text field; 100 x 100 without one.
    static UITextFieldEx* create(const engine::TextField* source = nullptr);
    virtual bool init(const engine::TextField* source);
    const char* description() const override { return "TextField"; }

    const std::string& text() const override { return m_box->text(); }
    const std::string& getStringValue() const { return text(); }
    void setText(const std::string& text) override { m_box->setText(text); }
    void setPlaceHolder(const std::string& text) { m_box->setPlaceholder(text); }
    void setFontName(const std::string& name) { m_box->setFontName(name); }
    void setFontSize(int size) { m_box->setFontSize(static_cast<float>(size)); }
    int getMaxLength() const { return m_box->maxLength(); }
    void setMaxLength(int length) { m_box->setMaxLength(length); }
    void setInputMode(engine::EditBox::InputMode mode) { m_box->setInputMode(mode); }
    void SetReturnType(engine::EditBox::ReturnType type) { m_box->setReturnType(type); }
    bool isPasswordEnabled() const { return m_box->inputFlag() == engine::EditBox::InputFlag::Password; }
    void setPasswordEnabled(bool enabled);
    /// The box has its own mask, and its length limit is always on.
    void setPasswordStyleText(const std::string&) {}
    void setMaxLengthEnable(bool) {}
    virtual void setEditBoxTouchPriority(int priority) { m_box->setTouchPriority(priority); }

    virtual void SetContentSize(engine::Size size);
    void setTouchSize(engine::Size size);
    engine::Size contentSize() const override { return m_box->contentSize(); }
    engine::Node* virtualRenderer() const override { return m_box; }
    /// Puts the keyboard away.
    virtual void didNotSelectSelf() { m_box->detachKeyboard(); }

    // What the keyboard has done since the last frame's update.

    bool getAttachWithIME() const { return m_box->keyboardEvents().attached; }
    void setAttachWithIME(bool raised) { m_box->keyboardEvents().attached = raised; }
    bool getDetachWithIME() const { return m_box->keyboardEvents().detached; }
    void setDetachWithIME(bool raised) { m_box->keyboardEvents().detached = raised; }
    bool getInsertText() const { return m_box->keyboardEvents().inserted; }
    void setInsertText(bool raised) { m_box->keyboardEvents().inserted = raised; }
    bool getDeleteBackward() const { return m_box->keyboardEvents().deleted; }
    void setDeleteBackward(bool raised) { m_box->keyboardEvents().deleted = raised; }

    void addEventListener(EventListener listener) { m_onAnyEvent = std::move(listener); }
    void addAttachWithIMEEvent(Listener listener) { listenerOf(Event::Attach) = std::move(listener); }
    void addDetachWithIMEEvent(Listener listener) { listenerOf(Event::Detach) = std::move(listener); }
    void addInsertTextEvent(Listener listener) { listenerOf(Event::InsertText) = std::move(listener); }
    void addDeleteBackwardEvent(Listener listener) { listenerOf(Event::DeleteBackward) = std::move(listener); }
    void attachWithIMEEvent() { fire(Event::Attach); }
    void detachWithIMEEvent() { fire(Event::Detach); }
    void insertTextEvent() { fire(Event::InsertText); }
    void deleteBackwardEvent() { fire(Event::DeleteBackward); }

    bool touchBegan(engine::Point point) override;
    void touchEnded(engine::Point point) override;
    void update(float seconds) override;

protected:
    virtual bool initEditor(const engine::TextField* source);
    void refreshLook() override;

private:
    Listener& listenerOf(Event event) { return m_listeners[static_cast<size_t>(event)]; }
    void fire(Event event);

    engine::Ref<KxEditBoxEx> m_box;
    EventListener m_onAnyEvent;
    std::array<Listener, 4> m_listeners;
};

/// Replaces a layout's text field, in its parent, by a `UITextFieldEx` with the same settings.
/// Null, with nothing changed, for any other widget and for one without a parent.
UITextFieldEx* TextField2Ex(engine::Widget* field);
