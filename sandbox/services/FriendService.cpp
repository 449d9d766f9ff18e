// Friends for good and friends within an activity, and the gifts that friends send each other.

#include "sandbox/services/FriendService.h"

#include "sandbox/Service.h"

namespace sandbox {

// Completes the SANDBOX_DECLARE_RECORD in the header; the fields named here have to match the
// struct there.
SANDBOX_RECORD(ActivityRanks, now, last)

namespace {

/// In place of an activity's id: the friends that are kept for good.
constexpr int kForGood = 0;

/// Numbered as the client's "status".
enum Relation { kFriend, kAsked, kAsking, kStranger };

/// How one player stands to the others, by their ids.
using Circle = std::map<int, Relation>;

// One circle per activity id, with the lasting friends under kForGood. The same two players can
// stand differently in each.
struct Friendships {
    std::map<int, Circle> byActivity;
};
SANDBOX_RECORD(Friendships, byActivity)

Circle& circleOf(Game& game, const Player& player, int activity) {
    // Looking is enough to create an empty circle, even for a caller that only reads.
    // pushWaitingRequests relies on that.
    return game.state<Friendships>(player).byActivity[activity];
}

// Tells how things stand from the player's side, so swapping the two players turns kAsked into
// kAsking. No entry and a stored kStranger mean the same.
Relation relation(Game& game, const Player& player, const Player& other, int activity) {
    const Circle& circle = circleOf(game, player, activity);
    const auto found = circle.find(other.id);
    return found == circle.end() ? kStranger : found->second;
}

// Players come out in the order of their ids, since the circle is a map.
std::vector<Player*> those(Game& game, const Player& player, int activity, Relation wanted) {
    std::vector<Player*> players;
    for (const auto& [id, standing] : circleOf(game, player, activity))
        if (standing == wanted) players.push_back(&game.player(id));
    return players;
}

void pushRequestCount(Game& game, const Player& player, int activity) {
    game.push(player.id, activity == kForGood ? PushType::FriendRequests : PushType::ActivityFriendRequests,
              {{"msg", {{"count", those(game, player, activity, kAsking).size()}}}});
}

/// Changes both sides at once.
void relate(Game& game, const Player& player, const Player& other, int activity, Relation standing) {
    // The standing is given from the first player's side. Only kAsked is mirrored into kAsking;
    // friends and strangers look the same from both ends. For an open request the one who asks
    // must therefore be passed first, with kAsked.
    circleOf(game, player, activity)[other.id] = standing;
    circleOf(game, other, activity)[player.id] = standing == kAsked ? kAsking : standing;
    // Both circles have been written by now, so each push sees the new standing.
    pushRequestCount(game, player, activity);
    pushRequestCount(game, other, activity);
}

// Only friends take up room; open requests do not. A player with 29 lasting friends and five
// requests still has room, which is why agree checks again.
bool hasRoom(Game& game, const Player& player, int activity) {
    return std::ssize(those(game, player, activity, kFriend)) <
           (activity == kForGood ? kMaxFriends : kMaxActivityFriends);
}

// Turns players into rows for the friend lists and keeps their order. The two ranks come from
// whoever ranks the activity.
Json describeAll(Game& game, const std::vector<Player*>& players) {
    Json list = Json::array();
    for (const Player* player : players) {
        const ActivityRanks& ranks = game.state<ActivityRanks>(*player);
        list.push_back({{"targetId", player->id},
                        {"targetName", player->name},
                        {"level", player->level()},
                        {"icon", player->hero().kind},
                        {"lastLoginTime", player->lastLogin},
                        {"nowRank", ranks.now},
                        {"lastRank", ranks.last}});
    }
    return list;
}

Json list(Game& game, Player& player, int activity, int status) {
    // kStranger is left out, since such a list would not be complete: most strangers have no
    // entry. The check also keeps the cast below within the named values.
    require(status >= kFriend && status <= kAsking, "There is no such list.");
    return describeAll(game, those(game, player, activity, static_cast<Relation>(status)));
}

std::string agree(Game& game, Player& player, Player& other, int activity) {
    // Only the one who was asked can agree. The asker stands at kAsked and is refused.
    require(relation(game, player, other, activity) == kAsking, "That request is no longer open.");
    require(hasRoom(game, player, activity), "You have no room for another friend.");
    // The other had room when asking but may have filled it since, so both sides are checked here.
    require(hasRoom(game, other, activity), other.name + " has no room for another friend.");
    relate(game, player, other, activity, kFriend);
    return "You and " + other.name + " are friends now.";
}

std::string invite(Game& game, Player& player, Player& other, int activity) {
    // relate would otherwise write the player into their own circle, and twice.
    require(player.id != other.id, "You are your own best friend already.");
    require(player.hasHero() && other.hasHero(), "There is no such player.");
    const Relation standing = relation(game, player, other, activity);
    require(standing != kFriend, "You are friends already.");
    require(standing != kAsked, "You have asked already.");
    // A request from the other side stays as it is, to be answered through agree or cancel,
    // instead of being turned round by a second one.
    require(standing != kAsking, other.name + " has asked you first. Look under Requests.");
    require(hasRoom(game, player, activity), "You have no room for another friend.");
    // An activity is too short to wait for an answer that the townsfolk would never give.
    const std::vector<Player*> folk = townsfolk(game);
    // Only townsfolk with room of their own join at once, and only within an activity. Otherwise
    // the request is stored as asked, as it is for lasting friends.
    const bool agrees =
        activity != kForGood && std::count(folk.begin(), folk.end(), &other) > 0 && hasRoom(game, other, activity);
    relate(game, player, other, activity, agrees ? kFriend : kAsked);
    return agrees ? other.name + " has joined you." : "Your request is on its way.";
}

/// Withdraws the player's request, or refuses the other's.
std::string cancel(Game& game, Player& player, Player& other, int activity) {
    // Read before relate overwrites it, because the answer at the end depends on who had asked.
    const Relation standing = relation(game, player, other, activity);
    require(standing == kAsked || standing == kAsking, "That request is no longer open.");
    relate(game, player, other, activity, kStranger);
    return standing == kAsked ? "You have withdrawn your request." : "You have declined the request.";
}

// Fits an action that takes an activity to a command that has none, by fixing it to kForGood. The
// action is a template argument, so each use becomes a function of its own that can be registered.
template <auto action>
std::string forGood(Game& game, Player& player, Player& other) {
    return action(game, player, other, kForGood);
}

Json getFriendsList(Game& game, Player& player, int status) {
    return list(game, player, kForGood, status);
}

std::string removeFriends(Game& game, Player& player, Player& other) {
    // Without this check the command could also wipe out an open request, which is what cancel is
    // for.
    require(areFriends(game, player, other), "You are not friends.");
    // Only the lasting circle changes; a friendship within an activity stays.
    relate(game, player, other, kForGood, kStranger);
    return other.name + " is no longer your friend.";
}

// Searches the list itself, so that an unknown id ends in the refusal below. The answer is a list
// of one, in the same form as the friend lists.
Json findFriendById(Game& game, int id) {
    for (Player* player : game.players())
        if (player->id == id) return describeAll(game, {player});
    refuse("No player has that ID.");
}

Json findFriendInfo(Game& game, Player& player, Player& other) {
    const Team& team = other.team(other.mainTeam);
    const std::vector<int>& rows = game.world().formation(team.formation).rows;
    Json places = Json::array();
    // The shorter of formation and team sets the limit, so neither is read past its end. An empty
    // slot is skipped but keeps its x: rows 1, 0, 2 with the middle slot empty give the places (0,
    // 1) and (2, 2).
    for (std::size_t x = 0; x < std::min(rows.size(), team.slots.size()); ++x)
        if (team.slots[x].card) places.push_back({{"x", x}, {"y", rows[x]}, {"playerCardId", team.slots[x].card}});
    return {{"player", {{"playerName", other.name}, {"say", other.say}}},
            {"playercard", describeCards(game.world(), other)},
            {"playerTeam", places},
            {"status", relation(game, player, other, kForGood)}};
}

/// Only friends for good may be asked into an activity.
Json allowAddActivityFriendList(Game& game, Player& player, int activity) {
    std::vector<Player*> candidates = those(game, player, kForGood, kFriend);
    // Drops anyone who already has a standing in this activity, so open requests are left out as
    // well as friends.
    std::erase_if(candidates,
                  [&](const Player* other) { return relation(game, player, *other, activity) != kStranger; });
    return describeAll(game, candidates);
}

/// `gifts` is "<type>:<id>:<count>;" for each of up to three. They wait in the friend's warehouse.
std::string sendGift(Game& game, Player& player, Player& other, const std::string& gifts) {
    // The values are the type numbers in the request: 0 for a prop, 1 for gold and 2 for a card.
    enum { kProp, kGold, kCard };
    constexpr std::size_t kNumbersPerGift = 3, kMostGifts = 3;

    require(areFriends(game, player, other), "Gifts can only go to friends.");
    const std::vector<int> numbers = numbersIn(gifts, ":;");
    // "0:12:3;1:0:500;" holds six numbers and so two gifts: three of prop 12, and 500 gold. A
    // number too few or too many leaves a remainder and is refused.
    require(!numbers.empty() && numbers.size() % kNumbersPerGift == 0 && numbers.size() <= kNumbersPerGift * kMostGifts,
            "Send one to three gifts.");
    const std::string note = "A gift from " + player.name;
    for (std::size_t i = 0; i < numbers.size(); i += kNumbersPerGift) {
        const int type = numbers[i], id = numbers[i + 1], count = numbers[i + 2];
        // Tested before the type, so a zero or negative count never reaches the spending below.
        require(count > 0, "That is not much of a gift.");
        if (type == kProp) {
            require(game.world().prop(id).trade, "That cannot be given away.");
            player.spendProp(id, count);
            deposit(game, other, Reward{.props = {{id, count}}}, Shelf::Social, note);
        } else if (type == kGold) {
            // The id is not used for gold, only the count.
            player.spendGold(count);
            deposit(game, other, Reward{.gold = count}, Shelf::Social, note);
        } else {
            // The type is tested first, so an unknown one is refused without looking for a card.
            // Of the cards, only kinds marked as material can be sent.
            require(type == kCard && game.world().card(player.card(id).kind).material, "That cannot be given away.");
            // The very card that is taken goes into the parcel. The count plays no part, so one
            // gift moves one card.
            deposit(game, other, player.takeCard(id), Shelf::Social, note);
        }
    }
    return "Your gift is on its way to " + other.name + ".";
}

Json loginInfo(Game& game, Player& player) {
    return {{"friendsNum", those(game, player, kForGood, kFriend).size()}, {"friendsMaxNum", kMaxFriends}};
}

void pushWaitingRequests(Game& game, Player& player) {
    // This must come before the line with rbegin: it creates the lasting circle if there is none
    // yet, and the map is then never empty there.
    pushRequestCount(game, player, kForGood);
    // Activities are numbered upwards, so only the last can still be running.
    const int latest = game.state<Friendships>(player).byActivity.rbegin()->first;
    // With nothing but the lasting circle the highest key is kForGood, which has just been pushed.
    if (latest != kForGood) pushRequestCount(game, player, latest);
}

/// A player's friends see the player online for as long as the push link beats, and after that since when, so that a
/// link that comes back after the server was started again brings the player back online without a new login.
void seeOnline(Game& game, Player& player) {
    player.lastLogin = game.now();
}

/// The veteran has something in every list. The two accounts start as strangers, so that they can find each other.
void seedFriends(Game& game) {
    constexpr int kHour = 3600;
    const std::vector<Player*> folk = townsfolk(game);
    // The first three townsfolk become the veteran's friends, and the fourth has a request from
    // the veteran waiting.
    for (std::size_t i = 0; const Relation standing : {kFriend, kFriend, kFriend, kAsked})
        relate(game, veteran(game), *folk.at(i++), kForGood, standing);
    // Here the fifth of the townsfolk asks, and so is passed first; the veteran sees the request
    // as kAsking.
    relate(game, *folk.at(4), veteran(game), kForGood, kAsked);
    relate(game, rival(game), *folk.front(), kForGood, kFriend);
    // Spreads the last logins from now to 50 hours ago. With fewer than five townsfolk at() would
    // throw.
    for (std::size_t i = 0; const int hoursAway : {0, 3, 50, 9, 1})
        folk.at(i++)->lastLogin = game.now() - hoursAway * kHour;
}

}  // namespace

bool areFriends(Game& game, const Player& one, const Player& other) {
    // One side is enough, as relate writes a friendship into both circles.
    return relation(game, one, other, kForGood) == kFriend;
}

std::vector<Player*> activityFriendsOf(Game& game, const Player& player, int activityId) {
    return those(game, player, activityId, kFriend);
}

void registerFriendService(Registry& registry) {
    registry.command("friendsService", "getFriendsList", getFriendsList);
    registry.command("friendsService", "findFriendById", findFriendById);
    registry.command("friendsService", "findFriendInfo", findFriendInfo);
    // The lasting commands go through forGood, while the activity commands below register the same
    // functions directly and take the activity from the request.
    registry.command("friendsService", "addFriends", forGood<invite>);
    registry.command("friendsService", "cancelApply", forGood<cancel>);
    registry.command("friendsService", "agreeFriends", forGood<agree>);
    registry.command("friendsService", "removeFriends", removeFriends);

    registry.command("activityFriendService", "getActivityFriendList", list);
    registry.command("activityFriendService", "allowAddActivityFriendList", allowAddActivityFriendList);
    registry.command("activityFriendService", "createAtivityFriend", invite);
    registry.command("activityFriendService", "cancelApply", cancel);
    registry.command("activityFriendService", "agreeActivityFriend", agree);

    registry.command("playerGiftService", "sendGift", sendGift);

    registry.loginInfo("friends", loginInfo);
    registry.on(Registry::Event::Connected, pushWaitingRequests);
    registry.on(Registry::Event::Heartbeat, seeOnline);
    registry.seed("friends", seedFriends);
}

}  // namespace sandbox
