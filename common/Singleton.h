#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

/// Base of a process-wide object that is made on first use and, once released, never made again: code that runs
/// during shutdown gets null instead of a fresh object. A class with a private constructor befriends `Singleton`.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// The object; null after `releaseInstance`.
    static T* getInstance() {
        if (!s_instance && !s_released) s_instance = new T;
        return s_instance;
    }

    static void releaseInstance() {
        s_released = true;
        T* instance = std::exchange(s_instance, nullptr);
        // A counted object may still be held by a request in flight, and goes when that ends.
        if constexpr (std::is_base_of_v<engine::Object, T>)
            engine::Ref<T>::adopt(instance).reset();
        else
            delete instance;
    }

    static bool isReleased() { return s_released; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Plain pointers: the shutdown order is the purge handler's, not that of static destructors.
    static inline T* s_instance = nullptr;
    static inline bool s_released = false;
};
