// Invitation codes, and what the inviter and the invited player get for them.

#include "sandbox/Service.h"

namespace sandbox {
namespace {

/// The client's "level" of the invited side.
enum Stage { kAwaitsCode = 1, kAwaitsLevel = 30, kDone = 100 };

// These mirror world/invitations.yaml.
struct InviterReward {
    int id = 0;
    int players = 0;
    int level = 0;
    Reward reward;
};
SANDBOX_RECORD(InviterReward, id, players, level, reward)

struct InvitationRules {
    int codeDays = 0;
    Reward forCode;
    Reward forLevel;
    std::vector<InviterReward> forInviter;
};
SANDBOX_RECORD(InvitationRules, codeDays, forCode, forLevel, forInviter)

struct Invitation {
    Stage stage = kAwaitsCode;
    /// Set at the first login.
    std::int64_t deadline = 0;
    int inviter = 0;
    std::vector<int> invited;
    std::set<int> rewardsGiven;
};
SANDBOX_RECORD(Invitation, stage, deadline, inviter, invited, rewardsGiven)

const InvitationRules& rules(Game& game) {
    return game.world().read<InvitationRules>("invitations");
}

Invitation& invitationOf(Game& game, const Player& player) {
    constexpr int kDay = 24 * 3600;
    Invitation& invitation = game.state<Invitation>(player);
    if (invitation.deadline == 0) invitation.deadline = game.now() + rules(game).codeDays * kDay;
    return invitation;
}

int countInvited(Game& game, const Player& inviter, int level) {
    return static_cast<int>(std::ranges::count_if(game.state<Invitation>(inviter).invited,
                                                  [&](int id) { return game.player(id).level() >= level; }));
}

void rewardInviter(Game& game, Player& inviter) {
    for (const InviterReward& step : rules(game).forInviter) {
        if (countInvited(game, inviter, step.level) < step.players) continue;
        if (game.state<Invitation>(inviter).rewardsGiven.insert(step.id).second)
            deposit(game, inviter, step.reward, Shelf::Social, "For inviting friends");
    }
}

Json getPlayerInviteGiftByMain(Game& game, Player& player) {
    rewardInviter(game, player);
    Json list = Json::array();
    for (const InviterReward& step : rules(game).forInviter)
        list.push_back(
            {{"systemInviteGiftId", step.id}, {"isGift", game.state<Invitation>(player).rewardsGiven.count(step.id)}});
    return {{"list", list},
            {"level1", countInvited(game, player, 1)},
            {"level30", countInvited(game, player, kAwaitsLevel)}};
}

Json getPlayerInviteGiftByDeputy(Game& game, Player& player) {
    const Invitation& invitation = invitationOf(game, player);
    Json stage{{"time", invitation.deadline}};
    if (invitation.stage != kDone) stage["level"] = invitation.stage;
    return stage;
}

/// The sandbox counts the gems that the invited players have spent as what they have recharged.
Json getInvitePlayerRewardMsg(Game& game, Player& player) {
    const Invitation& invitation = game.state<Invitation>(player);
    int paid = 0;
    for (const int id : invitation.invited) paid += game.player(id).moneySpent;
    return {{"payCount", paid},
            {"inviteName", invitation.inviter ? game.player(invitation.inviter).name : "Nobody yet"}};
}

Json playerUseInviteCode(Game& game, Player& player, const std::string& code) {
    Invitation& invitation = invitationOf(game, player);
    require(invitation.stage == kAwaitsCode, "You have entered a code already.");
    require(game.now() < invitation.deadline, "The time for entering a code has passed.");
    const std::vector<Player*> players = game.players();
    const auto found = std::ranges::find(players, code, &Player::inviteCode);
    require(found != players.end(), "That is nobody's invitation code.");
    Player& inviter = **found;
    require(inviter.id != player.id, "That is your own code.");
    require(game.state<Invitation>(inviter).inviter != player.id, "You invited that player yourself.");

    invitation.stage = kAwaitsLevel;
    invitation.inviter = inviter.id;
    game.state<Invitation>(inviter).invited.push_back(player.id);
    rewardInviter(game, inviter);
    return grant(game, player, rules(game).forCode);
}

Json giftLevelInvite(Game& game, Player& player, int level) {
    Invitation& invitation = invitationOf(game, player);
    require(level == kAwaitsLevel && invitation.stage == kAwaitsLevel, "There is no reward to claim.");
    require(player.level() >= level, "Come back when your hero has reached level 30.");
    invitation.stage = kDone;
    rewardInviter(game, game.player(invitation.inviter));
    return grant(game, player, rules(game).forLevel);
}

}  // namespace

void registerInviteService(Registry& registry) {
    const std::string service = "systemInviteGiftService";
    registry.command(service, "getPlayerInviteGiftByMain", getPlayerInviteGiftByMain);
    registry.command(service, "getPlayerInviteGiftByDeputy", getPlayerInviteGiftByDeputy);
    registry.command(service, "getInvitePlayerRewardMsg", getInvitePlayerRewardMsg);
    registry.command(service, "playerUseInviteCode", playerUseInviteCode);
    registry.command(service, "giftLevelInvite", giftLevelInvite);
}

}  // namespace sandbox
