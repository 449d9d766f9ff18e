#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Ref.h"

namespace singleton_detail {
// Counts the application's starts in this process; a release holds only for the start in which it was made.
inline unsigned g_start = 0;
}  // namespace singleton_detail

/// Lets every released singleton be made again. A phone keeps the process after the application has exited and
/// starts it anew in it, so start-up calls this before anything asks for an instance.
inline void ReopenSingletons() {
    ++singleton_detail::g_start;
}

/// Base of a process-wide object that is made on first use and, once released, not made again until the next start:
/// code that runs during shutdown gets null instead of a fresh object. A class with a private constructor befriends
/// `Singleton`.
template <typename T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// The object; null after `releaseInstance`.
    static T* getInstance() {
        if (!s_instance && !isReleased()) s_instance = new T;
        return s_instance;
    }

    static void releaseInstance() {
        s_releasedIn = singleton_detail::g_start + 1;
        T* instance = std::exchange(s_instance, nullptr);
        // A counted object may still be held by a request in flight, and goes when that ends.
        if constexpr (std::is_base_of_v<engine::Object, T>)
            engine::Ref<T>::adopt(instance).reset();
        else
            delete instance;
    }

    static bool isReleased() { return s_releasedIn == singleton_detail::g_start + 1; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    // Plain pointers: the shutdown order is the purge handler's, not that of static destructors.
    static inline T* s_instance = nullptr;
    // The start, counted from 1, in which it was last released; 0 for never.
    static inline unsigned s_releasedIn = 0;
};
