/*
 * Holds colours as eight-bit channels, with or without opacity, and names some common ones.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour without opacity.
struct Color3 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Color3&) const = default;
};

/// A colour with opacity.
struct Color4 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // Opaque unless stated, so naming three channels is enough.
    std::uint8_t a = 255;

    // Drops the opacity without scaling the channels: {200, 100, 50, 128} gives {200, 100, 50}.
    constexpr Color3 rgb() const { return {r, g, b}; }
    bool operator==(const Color4&) const = default;
};

namespace colors {

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kGray{166, 166, 166};
inline constexpr Color3 kRed{255, 0, 0};
inline constexpr Color3 kGreen{0, 255, 0};
inline constexpr Color3 kBlue{0, 0, 255};
inline constexpr Color3 kYellow{255, 255, 0};

}  // namespace colors
}  // namespace engine
