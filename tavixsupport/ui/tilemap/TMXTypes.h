#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace nsTavixsuport {

enum class TMXOrientation { Orthogonal = 0, Hexagonal = 1, Isometric = 2 };

/// A cell holds a global tile id in its low 29 bits (0 is an empty cell) and three flip flags above them.
inline constexpr uint32_t kTMXFlippedHorizontally = 1U << 31;
inline constexpr uint32_t kTMXFlippedVertically = 1U << 30;
inline constexpr uint32_t kTMXFlippedDiagonally = 1U << 29;
inline constexpr uint32_t kTMXFlipMask = kTMXFlippedHorizontally | kTMXFlippedVertically | kTMXFlippedDiagonally;
inline constexpr uint32_t kTMXGidMask = ~kTMXFlipMask;

/// Named texts, as maps, layers, tiles, groups and objects carry them.
using TMXProperties = std::map<std::string, std::string, std::less<>>;

/// The text stored under a name, or null.
inline const std::string* findProperty(const TMXProperties& properties, std::string_view name) {
    const auto found = properties.find(name);
    return found == properties.end() ? nullptr : &found->second;
}

}  // namespace nsTavixsuport
