#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/input/Touch.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Offers touches to handlers: the lowest priority first and, among equals, the one registered last.
///
/// Handlers are not owned, but stay alive to the end of a dispatch. One added during a dispatch first hears of the
/// next; one removed during a dispatch hears nothing more.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();

    /// Registers a counted object for touches one by one. A touch that it claims and swallows goes no further.
    template <class T>
    void addHandler(T* delegate, int priority, bool swallows) {
        add(delegate, delegate, priority, swallows ? Mode::Swallowing : Mode::Sharing);
    }
    /// Registers a counted object for all the touches that no one-by-one handler swallowed.
    template <class T>
    void addAllAtOnceHandler(T* delegate, int priority) {
        add(delegate, delegate, priority, Mode::AllAtOnce);
    }
    /// Handlers of the host's priority that `work` registers are asked just before the host, and not first of all:
    /// what is added to it later must not overtake what has come to lie over it meanwhile.
    void registerWithin(const TouchDelegate* host, const std::function<void()>& work);
    void removeHandler(const TouchDelegate* delegate);
    void removeAll();
    Touches claimedTouches(const TouchDelegate* delegate) const;

    /// While disabled no touch begins. Those already claimed still end, so that nothing is left pressed.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

    /// The host's side: what finger `id` does, in world space.
    void press(int id, Point location);
    void move(int id, Point location);
    void release(int id, Point location);
    void cancelAll();

    /// Delivers touches as they are; this is also how a kept touch is replayed.
    void dispatch(TouchPhase phase, const Touches& touches);

private:
    enum class Mode { Sharing, Swallowing, AllAtOnce };
    struct Handler;
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void add(Object* owner, TouchDelegate* delegate, int priority, Mode mode);
    std::shared_ptr<Handler> find(const TouchDelegate* delegate) const;
    void dropRemovedHandlers();
    Ref<Touch> finger(int id) const;
    static bool offer(const Handlers& handlers, TouchPhase phase, const Ref<Touch>& touch);

    Handlers m_handlers;  // in the order in which they are asked
    Touches m_fingers;
    int m_dispatchDepth = 0;
    bool m_enabled = true;
};

}  // namespace engine
