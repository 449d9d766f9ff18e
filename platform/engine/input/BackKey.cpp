/*
 * Keeps back key receivers beside weak references to their owners, and tells those still alive of
 * a press in the order of the list; entries whose owner has died are dropped whenever a handler is
 * added or removed.
 */
#include "engine/input/BackKey.h"

#include <utility>

#include "engine/core/Immortal.h"

namespace engine {

BackKey& BackKey::instance() {
    return immortal<BackKey>();
}

void BackKey::add(Object* owner, BackKeyDelegate* delegate) {
    removeHandler(delegate);
    m_handlers.push_back({owner, delegate});
}

void BackKey::removeHandler(const BackKeyDelegate* delegate) {
    std::erase_if(m_handlers,
                  [delegate](const Handler& handler) { return handler.delegate == delegate || !handler.owner.get(); });
}

void BackKey::press() {
    const auto handlers = m_handlers;  // a handler may change the list
    for (const Handler& handler : handlers) {
        if (const Ref<Object> keptAlive(handler.owner.get()); keptAlive) handler.delegate->onBackKey();
    }
}

}  // namespace engine
