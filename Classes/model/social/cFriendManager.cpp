/*
 * Keeps one list of players for each friend type and status, with a quota for each type. Lookups
 * go through `list`, which answers an invalid type or status with an empty span, so they need no
 * checks of their own. Removing, reloading and clearing go through `change`, which keeps the
 * friend count in step with the list.
 */
#include "Classes/model/social/cFriendManager.h"

#include "Classes/model/Records.h"

std::span<const cFriend> cFriendManager::list(eFriendType type, eFriendStatue status) const {
    if (!isBelowNone(type) || !isBelowNone(status)) return {};
    return m_circles[static_cast<std::size_t>(type)].lists[static_cast<std::size_t>(status)];
}

int cFriendManager::GetFriendCount(eFriendType type, eFriendStatue status) const {
    return static_cast<int>(list(type, status).size());
}

const cFriend* cFriendManager::GetFriend(eFriendType type, eFriendStatue status, int index) const {
    const auto records = list(type, status);
    // The pointer leads into the list itself, so a reload or removal makes it stale.
    return index >= 0 && index < std::ssize(records) ? &records[static_cast<std::size_t>(index)] : nullptr;
}

const cFriend* cFriendManager::GetFriendById(eFriendType type, eFriendStatue status, int id) const {
    const auto records = list(type, status);
    return findRecord(records, &cFriend::targetId, id);
}

const cFriend* cFriendManager::GetFriendById(eFriendType type, int id) const {
    for (int status = 0; status < static_cast<int>(eFriendStatue::None); ++status) {
        if (const cFriend* found = GetFriendById(type, static_cast<eFriendStatue>(status), id)) return found;
    }
    return nullptr;
}

// Runs `apply` on the chosen list, and returns false without calling it when the type or status is
// none.
template <class Change>
bool cFriendManager::change(eFriendType type, eFriendStatue status, Change apply) {
    if (!isBelowNone(type) || !isBelowNone(status)) return false;
    Circle& circle = m_circles[static_cast<std::size_t>(type)];
    std::vector<cFriend>& records = circle.lists[static_cast<std::size_t>(status)];
    apply(records);
    // Only the list of actual friends counts against the quota; requests and search results do
    // not.
    if (status == eFriendStatue::Friend) circle.quota.count = static_cast<uint32_t>(records.size());
    return true;
}

bool cFriendManager::RemoveFriend(eFriendType type, eFriendStatue status, int id) {
    return change(type, status, [id](auto& records) { eraseRecord(records, &cFriend::targetId, id); });
}

bool cFriendManager::Reload(eFriendType type, eFriendStatue status, Json array) {
    // Null leaves the old list standing, whereas an empty array replaces it with an empty one.
    if (array.isNull() || !isBelowNone(type)) return false;
    const uint32_t maximum = quota(type).maximum;
    std::size_t most = kMostListed;
    if (status == eFriendStatue::Friend) {
        // A maximum of 0 means that none has been stated: 0 gives 200, 50 gives 50, and 500 gives
        // 200.
        most = maximum > 0 ? std::min<std::size_t>(maximum, kMostFriends) : kMostFriends;
    }
    return change(type, status, [&](auto& records) { records = loadRecords<cFriend>(array, most, "friend list"); });
}

bool cFriendManager::Clear(eFriendType type, eFriendStatue status) {
    return change(type, status, [](auto& records) { records.clear(); });
}

cFriendManager::Quota cFriendManager::quota(eFriendType type) const {
    return isBelowNone(type) ? m_circles[static_cast<std::size_t>(type)].quota : Quota{};
}

bool cFriendManager::setQuota(eFriendType type, Quota quota) {
    // Refusing leaves the former quota in place.
    if (!isBelowNone(type) || quota.maximum < quota.count) return false;
    m_circles[static_cast<std::size_t>(type)].quota = quota;
    return true;
}
