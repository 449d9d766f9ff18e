/*
 * Sends the occasion to the server as its enum number: Hub is 0, Purchase 3.
 */
#include "Classes/logic/reward/PendingRewards.h"

#include "Classes/net/iHttpCmd.h"

void g_RequestPendingRewards(RewardOccasion occasion, const ReplyCallback& onReply) {
    GetPlayerCmd(eHttpServices::PlayerRewardMsg, "getRewardMsg")
        ->AddParam(static_cast<int>(occasion))
        ->Submit("", onReply);
}
