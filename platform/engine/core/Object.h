#pragma once

#include <atomic>
#include <cstddef>
#include <memory>

namespace engine {

/// Base of everything that is shared by reference count. Hold one through `Ref` or watch it through `Weak`.
///
/// An object starts with one reference, its creator's. `make` and `create` hand that one on; an object that is a
/// static or a member never gives it up, so it can be held and let go like any other.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int referenceCount() const { return m_references.load(); }

    /// How many objects exist right now; tests use it to find leaks.
    static std::size_t liveCount();

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;

    void retain() const { m_references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    /// Expires when the destruction begins.
    std::weak_ptr<const void> lifeToken() const;

    mutable std::atomic<int> m_references = 1;
    mutable bool m_dying = false;
    mutable std::shared_ptr<const void> m_lifeToken;
};

}  // namespace engine
