#pragma once

/// Normal friends are kept for good; activity friends last as long as the boss hunt or the tower.
enum class eFriendType { Normal, Activity, None };

/// The list that a player is in, which is also how that player stands to the logged-in one.
enum class eFriendStatue { Friend, Sent, Received, Stranger, None };

/// The tabs of the friend page.
enum class eFriendTab { Visitors, Friends, Sent, Received, Search, None };

template <class Enum>
constexpr bool isBelowNone(Enum value) {
    return static_cast<unsigned>(value) < static_cast<unsigned>(Enum::None);
}

constexpr eFriendStatue g_GetFriendStatueByTab(eFriendTab tab) {
    if (!isBelowNone(tab) || tab == eFriendTab::Visitors) return eFriendStatue::None;
    return static_cast<eFriendStatue>(static_cast<int>(tab) - 1);
}

constexpr eFriendTab g_GetFriendTabByStatue(eFriendStatue status) {
    return isBelowNone(status) ? static_cast<eFriendTab>(static_cast<int>(status) + 1) : eFriendTab::None;
}
