#pragma once

#include "Classes/net/Reply.h"

/// The server keeps some rewards until the client asks for them on the occasion that earned them.
enum class RewardOccasion { Hub, LevelUp, Payment, Purchase };

/// The reply's "msg" is a reward for `cRewardLogic`.
void g_RequestPendingRewards(RewardOccasion occasion, const ReplyCallback& onReply);
