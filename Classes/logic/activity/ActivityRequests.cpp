/*
 * Sends an activity request by looking up its service and method name, adding the parameters in
 * the order given and submitting it under a tag made of service, request and subject. The reply
 * passes through a wrapper that compares the player's id with the one at sending, runs the handler
 * and then shows any error. Handlers learn from subjectOf which activity or boss they asked about.
 */
#include "Classes/logic/activity/ActivityRequests.h"

#include <cstdlib>
#include "Classes/model/GameData.h"

#include "Classes/net/iHttpCmd.h"

namespace {

struct Method {
    eHttpServices service;
    std::string_view name;
};

/// By `ActivityRequest`.
constexpr Method kMethods[] = {
    {eHttpServices::Activity, "getActivityList"},
    {eHttpServices::Activity, "getActivityById"},
    {eHttpServices::Activity, "getActivityScoreByActivityId"},
    {eHttpServices::Activity, "getPlayerActivityInfoByPidAndAid"},
    {eHttpServices::Activity, "getBattleActivityScore"},
    {eHttpServices::PlayerActivity, "getPlayerActivityRankTop"},
    {eHttpServices::PlayerActivity, "getMyActivityRank"},
    {eHttpServices::PlayerActivity, "getMyActivityFriendsList"},
    {eHttpServices::PlayerActivity, "receiveShareScore"},
    {eHttpServices::PlayerActivity, "getMyGroupInfo"},
    {eHttpServices::ActivityBoss, "getBossInfoByQid"},
    {eHttpServices::ActivityBoss, "getBossDarePlayerList"},
    {eHttpServices::ActivityBoss, "getBossRewardInfo"},
    {eHttpServices::ActivityBoss, "getMyBossListByPid"},
    {eHttpServices::ActivityBoss, "getRecourseListByPlayerId"},
    {eHttpServices::ActivityBoss, "sendRecourseHandel"},
    {eHttpServices::ActivityBoss, "receiveKillBossReward"},
    {eHttpServices::BattleQueueAgain, "battleBossHandel"},
};

}  // namespace

void sendRequest(ActivityRequest request, std::initializer_list<int> parameters, const ReplyCallback& onReply,
                 std::optional<int> subject) {
    // The enum value is the row number, so both lists must keep the same order: BossInfo is 10 and
    // picks row 10, getBossInfoByQid.
    const Method& method = kMethods[static_cast<size_t>(request)];
    iHttpCmd* command = GetCmd(method.service, method.name);
    for (const int parameter : parameters) command->AddParam(parameter);
    // A reply that comes after a logout would give the next account this one's activity, bosses or rewards.
    const auto unlessLoggedOut = [onReply, player = g_GetPlayerId()](const Reply& reply) {
        if (player != g_GetPlayerId()) return;
        if (onReply) onReply(reply);
        reply.showError();
    };
    command->Submit(ComposeTag(method.service, request, subject ? std::to_string(*subject) : ""), unlessLoggedOut);
}

// A tag parameter that does not begin with a number reads as 0.
int subjectOf(const Reply& reply) {
    return std::atoi(reply.route().param.c_str());
}
