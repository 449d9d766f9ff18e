/*
 * Passes typed text, deletions and compositions to the one attached delegate, for as long as its
 * weakly held owner lives. Attaching another delegate first finishes with the current one, which
 * so hears of its detachment before the new one hears that it is attached.
 */
#include "engine/input/TextInput.h"

#include <string>

#include "engine/core/Immortal.h"

namespace engine {

TextInput& TextInput::instance() {
    return immortal<TextInput>();
}

TextInputDelegate* TextInput::receiver() const {
    return m_owner.get() ? m_delegate : nullptr;
}

void TextInput::attach(Object* owner, TextInputDelegate* delegate) {
    if (isAttached(delegate)) return;
    finish();
    m_owner = owner;
    m_delegate = delegate;
    delegate->onKeyboardAttached();
}

void TextInput::detach(const TextInputDelegate* delegate) {
    if (isAttached(delegate)) finish();
}

void TextInput::finish() {
    const Ref<Object> keptAlive(m_owner.get());
    TextInputDelegate* delegate = receiver();
    // Cleared before the call, so that a delegate attached from within onKeyboardDetached is not
    // wiped out here afterwards.
    m_owner = {};
    m_delegate = nullptr;
    if (delegate) delegate->onKeyboardDetached();
}

void TextInput::insertText(std::string_view text) {
    std::string printable(text);
    std::erase_if(printable, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; });
    const Ref<Object> keptAlive(m_owner.get());
    if (keptAlive && !printable.empty()) m_delegate->onInsertText(printable);
}

void TextInput::deleteBackward() {
    if (const Ref<Object> keptAlive(m_owner.get()); keptAlive) m_delegate->onDeleteBackward();
}

void TextInput::setComposition(std::string_view text) {
    if (const Ref<Object> keptAlive(m_owner.get()); keptAlive) m_delegate->onComposition(text);
}

}  // namespace engine
