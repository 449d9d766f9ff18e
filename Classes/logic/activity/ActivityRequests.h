#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "Classes/net/Reply.h"

/// The requests of the activity services, numbered as their routing tags.
enum class ActivityRequest {
    List,
    Activity,
    ScoreAwards,
    PlayerScore,
    FightScore,
    TopRanks,
    MyRanks,
    Friends,
    ShareScore,
    Group,
    BossInfo,
    Challengers,
    BossRewards,
    BossList,
    HelpCandidates,
    CallForHelp,
    KillReward,
    BossBattle,
};

/// `subject` is the activity or the boss that the request is about, which its tag brings back with the reply.
/// A refusal still reaches `onReply`, and its text is shown once that has run.
void sendRequest(ActivityRequest request, std::initializer_list<int> parameters, const ReplyCallback& onReply,
                 std::optional<int> subject = {});
int subjectOf(const Reply& reply);
