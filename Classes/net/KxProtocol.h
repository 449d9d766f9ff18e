#pragma once

#include <cstdint>
#include <string>

#include "common/json/Json.h"

/// Ids of the messages on the game's push connection: the direction in bits 16 and 17, the "type" below them.
/// Bits 24 to 31 hold the connection's index, which is 0 for all of these.
namespace pushId {

inline constexpr uint32_t kHeartbeat = 0x10001;

inline constexpr uint32_t kServerTime = 0x20001;
inline constexpr uint32_t kActivityMessage = 0x20002;
inline constexpr uint32_t kActivityState = 0x20003;
inline constexpr uint32_t kBossFound = 0x20006;
inline constexpr uint32_t kAccountUsedElsewhere = 0x20007;
inline constexpr uint32_t kFriendRequests = 0x20008;
inline constexpr uint32_t kActivityFriendRequests = 0x20009;
inline constexpr uint32_t kUnreadBoardMessages = 0x2000a;
inline constexpr uint32_t kBroadcast = 0x2000b;
inline constexpr uint32_t kMoneyExchanged = 0x20014;

}  // namespace pushId

/// One message of the push channel.
struct KxProtocol {
    uint32_t id = 0;
    JsonDocument body;
};
