#include "Classes/app/MainLogic.h"
#include "Classes/logic/social/cFriendLogic.h"
#include "sandbox/domain/Accounts.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "tests/sandbox/PushClient.h"

namespace {

using sandbox::ActivityKind;
using sandbox::PushClient;

constexpr int kServerTime = 1;
constexpr int kFriendRequestCount = 8;
constexpr int kActivityState = 3;
constexpr int kBroadcast = 11;
/// No push has it.
constexpr int kNoType = -1;
/// A friend seen no longer ago than this shows as online.
constexpr int kOnlineSeconds = 600;
/// Two heartbeats without an answer, then the third reconnects: about a minute and a half.
constexpr float kReconnectPatience = 120;

/// The veteran plays on the server of the activities, and the rival is there too: their commands go to the sandbox
/// as their own client's would, and their push link is one on the wire that, as the game's, goes back to the
/// address that it was given at the start.
class Restart : public ActivityJourney {
protected:
    void SetUp() override {
        ActivityJourney::SetUp();
        keepServerPorts();
        m_rivalPushPort = server().pushPort(sandbox::Activity::kServer);
    }

    int idOf(const std::string& account) { return server().player(account).id; }
    int townsfolk(std::size_t index) {
        int id = 0;
        server().transact([&](sandbox::Game& game) { id = sandbox::townsfolk(game).at(index)->id; });
        return id;
    }
    /// How long ago a friend's list says that this player was last seen.
    std::int64_t lastSeen(int friendId, int playerId) {
        const auto list = sandbox::Json::parse(server().call("friendsService", "getFriendsList", {friendId, 0}));
        for (const auto& entry : list["msg"])
            if (entry["targetId"] == playerId) return server().now() - entry["lastLoginTime"].get<std::int64_t>();
        ADD_FAILURE() << playerId << " is no friend of " << friendId;
        return 0;
    }

    void connectRival() {
        m_rival.emplace(m_rivalPushPort);
        m_rival->beat(idOf("rival"));
        // The answer, then what connecting sends, up to the welcome.
        ASSERT_FALSE(m_rival->next(kServerTime).is_null()) << "the rival's heartbeat was not answered";
        ASSERT_FALSE(m_rival->next(kBroadcast).is_null()) << "the rival was not welcomed";
    }

    int m_rivalPushPort = 0;
    std::optional<PushClient> m_rival;
};

TEST_F(Restart, BothPlayersHearOfTheNextFriendRequestAndRoundWithoutLoggingInAgain) {
    awaitRound(ActivityKind::Tower);
    join();
    connectRival();
    const int veteran = idOf("veteran");
    EXPECT_TRUE(sees("ingPanel"));
    // Long enough after the login that only a link that beats keeps them online.
    server().setTime(round.start() + kOnlineSeconds + 60);
    ASSERT_TRUE(sees("ingPanel"));

    restartServer();
    EXPECT_EQ(m_rival->next(kNoType), nullptr) << "the rival's link was to be cut";
    connectRival();
    waitFor([&] { return server().isConnected(veteran); }, "the game's push link to come back", kReconnectPatience);
    receivePushes();
    EXPECT_LT(lastSeen(townsfolk(1), veteran), kOnlineSeconds);
    EXPECT_LT(lastSeen(townsfolk(0), idOf("rival")), kOnlineSeconds);

    // A friend of the veteran's asks the rival, and the rival asks the veteran.
    server().call("friendsService", "addFriends", {townsfolk(1), idOf("rival")});
    EXPECT_EQ(m_rival->next(kFriendRequestCount)["msg"]["count"], 1);
    const int pending = cFriendLogic::GetInstance()->GetNormalFriendTipCount();
    const int badge = MainLogic::getInstance()->GetMoreTipNum();
    server().call("friendsService", "addFriends", {idOf("rival"), veteran});
    waitFor([&] { return cFriendLogic::GetInstance()->GetNormalFriendTipCount() == pending + 1; },
            "the veteran's friend request", 5);
    wait(1.5f);
    EXPECT_EQ(MainLogic::getInstance()->GetMoreTipNum(), badge + 1);
    look("restart-request");

    server().setTime(round.end() - 40);
    waitFor([] { return sees("overPanel"); }, "the end of the tower", 60);
    EXPECT_EQ(m_rival->next(kActivityState)["activityState"], 2);
    server().setTime(round.start() + sandbox::Activity::kSeconds);
    waitFor([] { return logic().currentKind() == eActivityKind::GroupPvP; }, "the group contest", 5);
    wait(1.5f);
    EXPECT_TRUE(sees("ingPanel"));
    EXPECT_FALSE(sees("overPanel"));
    EXPECT_EQ(m_rival->next(kActivityState)["activityState"], 1);
    look("restart-next-round");
}

}  // namespace
