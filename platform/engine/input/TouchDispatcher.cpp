/*
 * Turns the host's finger events into touches and carries each phase to the registered handlers.
 * press, move and release find or create the Touch of a finger id and hand it to dispatch, which
 * works on a snapshot of the active handlers: the one-by-one handlers are offered each touch
 * first, then the all-at-once handlers get what was not swallowed. The claims made when a touch
 * begins decide which one-by-one handlers hear of its later phases. A handler removed during a
 * dispatch is only marked, and leaves the list when the outermost dispatch ends.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

void notify(TouchDelegate& delegate, TouchPhase phase, const Touches& touches) {
    switch (phase) {
        case TouchPhase::Began: return delegate.onTouchesBegan(touches);
        case TouchPhase::Moved: return delegate.onTouchesMoved(touches);
        case TouchPhase::Ended: return delegate.onTouchesEnded(touches);
        case TouchPhase::Cancelled: return delegate.onTouchesCancelled(touches);
    }
}

}  // namespace

struct TouchDispatcher::Handler {
    Weak<Object> owner;
    TouchDelegate* delegate = nullptr;
    int priority = 0;
    Mode mode = Mode::Swallowing;
    Touches claimed;
    bool removed = false;

    bool isActive() const { return !removed && owner.get(); }

    /// Tells a one-by-one handler of the touch if that concerns it, and says whether it has a claim.
    bool receive(TouchPhase phase, const Ref<Touch>& touch) {
        if (phase == TouchPhase::Began) {
            // A replayed touch may begin again while it is still claimed. Without this it would be
            // listed twice, or stay claimed although the delegate refuses it this time.
            std::erase(claimed, touch);
            if (!delegate->onTouchBegan(touch.get())) return false;
            claimed.push_back(touch);
            return true;
        }
        if (std::find(claimed.begin(), claimed.end(), touch) == claimed.end()) return false;
        if (phase == TouchPhase::Moved) {
            delegate->onTouchMoved(touch.get());
            return true;
        }
        if (phase == TouchPhase::Ended) {
            delegate->onTouchEnded(touch.get());
        } else {
            delegate->onTouchCancelled(touch.get());
        }
        // Erased after the call, so that claimedTouches still reports the touch from inside
        // onTouchEnded and onTouchCancelled.
        std::erase(claimed, touch);
        return true;
    }
};

TouchDispatcher& TouchDispatcher::instance() {
    return immortal<TouchDispatcher>();
}

void TouchDispatcher::add(Object* owner, TouchDelegate* delegate, int priority, Mode mode) {
    // Registering anew in the middle of a dispatch, as a change of priority does, keeps the claims.
    auto handler = find(delegate);
    if (handler) {
        std::erase(m_handlers, handler);
    } else {
        handler = std::make_shared<Handler>();
    }
    handler->owner = owner;
    handler->delegate = delegate;
    handler->priority = priority;
    handler->mode = mode;
    handler->removed = false;

    // The place is ahead of the first handler with an equal or higher priority: among priorities
    // 0, 1, 1, 2 a new 1 goes to index 1, before both older ones.
    const auto place = std::find_if(m_handlers.begin(), m_handlers.end(),
                                    [priority](const auto& other) { return other->priority >= priority; });
    m_handlers.insert(place, std::move(handler));
}

void TouchDispatcher::registerWithin(const TouchDelegate* host, const std::function<void()>& work) {
    const Handlers before = m_handlers;
    work();
    const auto hostHandler = find(host);
    if (!hostHandler || hostHandler->removed) return;
    const auto staysAhead = [&](const auto& handler) {
        return handler->priority != hostHandler->priority || std::ranges::find(before, handler) != before.end();
    };
    // Only the part in front of the host is reordered. New handlers of the host's priority move to
    // the end of that part and the others keep their order: new N, older A and host H of one
    // priority become A, N, H.
    std::stable_partition(m_handlers.begin(), std::ranges::find(m_handlers, hostHandler), staysAhead);
}

void TouchDispatcher::removeHandler(const TouchDelegate* delegate) {
    // The mark also reaches the snapshot of a running dispatch, which shares the Handler objects
    // with the list.
    if (const auto handler = find(delegate)) handler->removed = true;
    dropRemovedHandlers();
}

void TouchDispatcher::removeAll() {
    for (const auto& handler : m_handlers) handler->removed = true;
    dropRemovedHandlers();
    m_fingers.clear();
}

Touches TouchDispatcher::claimedTouches(const TouchDelegate* delegate) const {
    const auto handler = find(delegate);
    return handler ? handler->claimed : Touches{};
}

std::shared_ptr<TouchDispatcher::Handler> TouchDispatcher::find(const TouchDelegate* delegate) const {
    for (const auto& handler : m_handlers) {
        // A new delegate may have the address of a dead one, so an entry whose owner is gone is no
        // match.
        if (handler->delegate == delegate && handler->owner.get()) return handler;
    }
    return nullptr;
}

void TouchDispatcher::dropRemovedHandlers() {
    if (m_dispatchDepth == 0) std::erase_if(m_handlers, [](const auto& handler) { return !handler->isActive(); });
}

Ref<Touch> TouchDispatcher::finger(int id) const {
    for (const auto& touch : m_fingers) {
        if (touch->id() == id) return touch;
    }
    return {};
}

void TouchDispatcher::press(int id, Point location) {
    // The id went down again without a release. Its old touch is cancelled first, even while
    // disabled, so that no claimant keeps waiting for its end.
    if (const auto unreleased = finger(id)) {
        std::erase(m_fingers, unreleased);
        dispatch(TouchPhase::Cancelled, {unreleased});
    }
    if (!m_enabled) return;
    const auto touch = make<Touch>(id, location);
    m_fingers.push_back(touch);
    dispatch(TouchPhase::Began, {touch});
}

void TouchDispatcher::move(int id, Point location) {
    const auto touch = finger(id);
    if (!touch) return;
    touch->moveTo(location);
    dispatch(TouchPhase::Moved, {touch});
}

void TouchDispatcher::release(int id, Point location) {
    const auto touch = finger(id);
    if (!touch) return;
    // Taken out first, so that m_fingers holds just the other fingers, which the loop below may
    // cancel.
    std::erase(m_fingers, touch);
    touch->moveTo(location);

    // Of two fingers on two layers, the first to lift has its way: the other would click on a screen that has changed.
    const auto holds = [&](const auto& handler) { return std::ranges::count(handler->claimed, touch) > 0; };
    if (!m_fingers.empty() && std::ranges::any_of(m_handlers, holds)) {
        // If A claims finger 1 and B claims finger 2, lifting finger 1 cancels finger 2 for B
        // before A hears of the end. A handler that holds both keeps both. The loops walk copies,
        // since a callback may change either list.
        for (const auto& handler : Handlers(m_handlers)) {
            if (!handler->isActive() || holds(handler)) continue;
            const Ref<Object> keptAlive = handler->owner.get();
            for (const auto& other : Touches(m_fingers)) handler->receive(TouchPhase::Cancelled, other);
        }
    }
    dispatch(TouchPhase::Ended, {touch});
}

void TouchDispatcher::cancelAll() {
    // The list is emptied before any callback runs, so that a finger pressed from within one is
    // kept.
    dispatch(TouchPhase::Cancelled, std::exchange(m_fingers, {}));
}

void TouchDispatcher::dispatch(TouchPhase phase, const Touches& touches) {
    if (phase == TouchPhase::Began && !m_enabled) return;

    Handlers handlers;
    std::vector<Ref<Object>> keptAlive;
    for (const auto& handler : m_handlers) {
        if (!handler->isActive()) continue;
        handlers.push_back(handler);
        keptAlive.emplace_back(handler->owner.get());
    }

    ++m_dispatchDepth;
    Touches unswallowed;
    for (const auto& touch : touches) {
        if (touch && !offer(handlers, phase, touch)) unswallowed.push_back(touch);
    }
    for (const auto& handler : handlers) {
        // No owner can have died since the snapshot, as keptAlive holds them all, so checking the
        // removed mark is enough.
        if (handler->mode == Mode::AllAtOnce && !handler->removed && !unswallowed.empty()) {
            notify(*handler->delegate, phase, unswallowed);
        }
    }
    --m_dispatchDepth;
    dropRemovedHandlers();
}

/// Takes a touch through the one-by-one handlers, and says whether one swallowed it.
bool TouchDispatcher::offer(const Handlers& handlers, TouchPhase phase, const Ref<Touch>& touch) {
    bool swallowed = false;
    for (const auto& handler : handlers) {
        if (handler->mode == Mode::AllAtOnce || handler->removed) continue;
        swallowed |= handler->receive(phase, touch) && handler->mode == Mode::Swallowing;
        // Later phases go by claims alone, so that a change of order never leaves a claimant waiting.
        if (swallowed && phase == TouchPhase::Began) break;
    }
    return swallowed;
}

}  // namespace engine
