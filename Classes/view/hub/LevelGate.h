#pragma once

#include <string>

namespace engine {
class Node;
}

/// The hero levels at which features open.
namespace openingLevel {
inline constexpr int kDailyPaper = 10;
inline constexpr int kMarket = 20;
inline constexpr int kArena = 25;
inline constexpr int kPeachGarden = 30;
}  // namespace openingLevel

/// Whether the hero has reached a level. If not, a message box with the string table's text joins `boxParent`.
bool g_RequireHeroLevel(int level, const std::string& refusalKey, engine::Node& boxParent);
