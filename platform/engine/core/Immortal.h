#pragma once

#include <new>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// The process-wide `T`, made on first use and never destroyed, so that destructors of other statics can still use it.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

namespace detail {
/// One entry for each renewable type made so far, in the order of first use.
std::vector<bool (*)()>& renewals();
}  // namespace detail

/// Like `immortal`, but made afresh, at the same address, by `renewAll`: for the state of one start of the game, when
/// the process outlives the game and starts it again.
template <class T>
T& renewable() {
    static T* const instance = [] {
        detail::renewals().push_back([] {
            T* old = &renewable<T>();
            // Someone else holding it would later let go of a fresh object as if it were the old one.
            if constexpr (std::is_base_of_v<Object, T>) {
                if (old->referenceCount() != 1) return false;
            }
            old->~T();
            ::new (static_cast<void*>(old)) T;
            return true;
        });
        return new T;
    }();
    return *instance;
}

/// Makes every renewable object afresh; false when one was held elsewhere and so kept as it was.
bool renewAll();

}  // namespace engine
