#pragma once

namespace nsCommon {

template <typename T>
struct cPointTemplate {
    T x{};
    T y{};

    bool operator==(const cPointTemplate&) const = default;
};

/// A rectangle by its edges, with y counted downwards.
template <typename T>
struct cRectTemplate {
    T left{};
    T top{};
    T right{};
    T bottom{};

    bool operator==(const cRectTemplate&) const = default;
};

}  // namespace nsCommon
