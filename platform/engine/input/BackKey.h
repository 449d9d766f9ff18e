#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

/// What a receiver of the back key implements.
class BackKeyDelegate {
public:
    virtual ~BackKeyDelegate() = default;
    virtual void onBackKey() {}
};

/// Tells every registered object, none of which it owns, that the back key was pressed.
class BackKey {
public:
    static BackKey& instance();

    template <class T>
    void addHandler(T* delegate) {
        add(delegate, delegate);
    }
    void removeHandler(const BackKeyDelegate* delegate);

    /// The host's side.
    void press();

private:
    struct Handler {
        Weak<Object> owner;
        BackKeyDelegate* delegate;
    };

    void add(Object* owner, BackKeyDelegate* delegate);

    std::vector<Handler> m_handlers;
};

}  // namespace engine
