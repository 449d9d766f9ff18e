#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Classes/model/social/FriendTypes.h"
#include "Classes/model/social/cFriend.h"

/// The player's friend lists, one for each type and status. A record is good until its list changes.
class cFriendManager {
public:
    /// How many friends of one type the player has, and may have.
    struct Quota {
        uint32_t count = 0;
        uint32_t maximum = 0;
    };

    /// Empty for a type or status that is none.
    std::span<const cFriend> list(eFriendType type, eFriendStatue status) const;
    int GetFriendCount(eFriendType type, eFriendStatue status) const;
    const cFriend* GetFriend(eFriendType type, eFriendStatue status, int index) const;
    const cFriend* GetFriendById(eFriendType type, eFriendStatue status, int id) const;
    /// Looks through the type's lists in the order of their statuses.
    const cFriend* GetFriendById(eFriendType type, int id) const;

    /// The most friends that a list keeps, however many the server says a player may have.
    static constexpr std::size_t kMostFriends = 200;
    /// The most players that a list of requests or of search results keeps, each a cell of the friend page: more than
    /// a player goes through at once. The rest follow once these are answered.
    static constexpr std::size_t kMostListed = 30;

    bool RemoveFriend(eFriendType type, eFriendStatue status, int id);
    /// Keeps no more friends than the type's maximum, once the server has stated one, and no more than `kMostFriends`.
    bool Reload(eFriendType type, eFriendStatue status, Json array);
    bool Clear(eFriendType type, eFriendStatue status);

    Quota quota(eFriendType type) const;
    /// Refuses a maximum below the count.
    bool setQuota(eFriendType type, Quota quota);

private:
    struct Circle {
        std::array<std::vector<cFriend>, static_cast<std::size_t>(eFriendStatue::None)> lists;
        Quota quota;
    };

    template <class Change>
    bool change(eFriendType type, eFriendStatue status, Change apply);

    std::array<Circle, static_cast<std::size_t>(eFriendType::None)> m_circles;
};
