#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

/// Keeps an `Object` alive. Converts to and from a plain pointer, and may be a member where `T` is only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : m_pointer(pointer), m_object(pointer) { retain(); }
    Ref(const Ref& other) : m_pointer(other.m_pointer), m_object(other.m_object) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_object) m_object->release();
    }

    /// The old object goes last, so that its destructor already sees the new value.
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over the reference that a new object starts with.
    static Ref adopt(T* pointer) {
        Ref ref;
        ref.m_pointer = pointer;
        ref.m_object = pointer;
        return ref;
    }

    T* get() const { return m_pointer; }
    operator T*() const { return m_pointer; }
    T* operator->() const { return m_pointer; }
    T& operator*() const { return *m_pointer; }
    void reset() { *this = nullptr; }

private:
    void retain() const {
        if (m_object) m_object->retain();
    }
    void swap(Ref& other) noexcept {
        std::swap(m_pointer, other.m_pointer);
        std::swap(m_object, other.m_object);
    }

    T* m_pointer = nullptr;
    const Object* m_object = nullptr;
};

/// Watches an `Object` without keeping it alive: null from the moment its destruction begins. Main thread only.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* pointer) : m_pointer(pointer) {
        if (const Object* object = pointer) m_life = object->lifeToken();
    }
    Weak(const Ref<T>& ref) : Weak(ref.get()) {}

    T* get() const { return m_life.expired() ? nullptr : m_pointer; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    Ref<T> lock() const { return get(); }
    void reset() { *this = nullptr; }

private:
    T* m_pointer = nullptr;
    std::weak_ptr<const void> m_life;
};

/// Constructs a counted object.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

/// Keeps `object` alive until the end of the frame.
void keepForFrame(Ref<const Object> object);

/// Lets go of everything kept for this frame. The director calls it.
void drainAutoreleasePool();

/// Trades a reference for a plain pointer that is good until the end of the frame.
template <class T>
T* autorelease(const Ref<T>& object) {
    keepForFrame(object.get());
    return object;
}

/// The factory behind every `create`: constructs a `T`, runs its `init` and autoreleases it; null when `init` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    const Ref<T> object = make<T>();
    return object->init(std::forward<Args>(args)...) ? autorelease(object) : nullptr;
}

/// The same, for an initialiser of another name.
template <class T, auto Init, class... Args>
T* create(Args&&... args) {
    const Ref<T> object = make<T>();
    return (object.get()->*Init)(std::forward<Args>(args)...) ? autorelease(object) : nullptr;
}

}  // namespace engine
