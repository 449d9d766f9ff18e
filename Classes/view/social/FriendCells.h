#pragma once

// The cells of the friend page. Their buttons take touches only within `list`.

#include "Classes/model/social/FriendTypes.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class cFriendNode;
struct cFriend;
struct strMsgLeaverInfo;

namespace social {

inline constexpr engine::Size kFriendSlot{640, 203};
inline constexpr engine::Size kVisitorSlot{640, 148};

/// With the buttons that suit the list that the player is in. They act on what `page` shows when touched.
engine::Node* AddFrindNode(const cFriend& record, eFriendType type, eFriendStatue status, const cFriendNode& page,
                           engine::Node& list);
engine::Node* AddMsgLeaverInfoNode(const strMsgLeaverInfo& visitor, engine::Node& list);

/// Forgets the parsed layouts that the cells share.
void purgeFriendCellLayouts();

}  // namespace social
