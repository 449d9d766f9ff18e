#pragma once

namespace engine {

/// The process-wide `T`, made on first use and never destroyed, so that destructors of other statics can still use it.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

}  // namespace engine
