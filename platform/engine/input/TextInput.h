#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// What a receiver of typed text implements.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;

    /// Typed or pasted UTF-8 text, without control characters.
    virtual void onInsertText(std::string_view text) = 0;
    virtual void onDeleteBackward() = 0;
    /// What an input method shows before it commits; empty when it has finished.
    virtual void onComposition(std::string_view) {}
    virtual void onKeyboardAttached() {}
    virtual void onKeyboardDetached() {}
    /// Where the text appears, in world space, so that an input method can open beside it.
    virtual Rect textInputArea() const { return {}; }
};

/// Routes the keyboard to the one object that is attached to it, which it does not own.
class TextInput {
public:
    static TextInput& instance();

    /// Gives a counted object the keyboard, detaching the one that had it.
    template <class T>
    void attach(T* delegate) {
        attach(delegate, delegate);
    }
    /// Takes the keyboard from `delegate`, if it has it.
    void detach(const TextInputDelegate* delegate);
    bool isAttached(const TextInputDelegate* delegate) const { return delegate && delegate == receiver(); }

    /// The host's side. It shows its keyboard while there is a receiver.
    TextInputDelegate* receiver() const;
    void insertText(std::string_view text);
    void deleteBackward();
    void setComposition(std::string_view text);
    /// The return key: editing is over.
    void finish();

private:
    void attach(Object* owner, TextInputDelegate* delegate);

    Weak<Object> m_owner;
    TextInputDelegate* m_delegate = nullptr;
};

}  // namespace engine
