/*
 * Plays the arena from the ladder to the battle, its reward, the rest that follows, the payout and
 * the shop for renown. Most tests go through enter() and then challenge() or tapRow(), and compare
 * the labels with cArenaLogic and with the server's player. Where a state would take long to reach
 * by hand, the server is called directly and skipTime() brings the client level with it. The tests
 * of a slow or broken network hold back getMyArenaInfo and let time run on without waiting for the
 * answer.
 */
#include "Classes/logic/arena/cArenaLogic.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "Classes/view/goods/ExchangePage.h"
#include "Classes/view/social/cPlayerInfoNode.h"
#include "engine/io/HttpWorker.h"
#include "sandbox/core/Days.h"
#include "tests/journeys/contests/ContestJourney.h"

namespace {

class Arena : public ContestJourney {
public:
    static cArenaLogic& arena() { return *cArenaLogic::getInstance(); }

    // Returns once a row's name label is there, so the ladder can be tapped. The other accounts in
    // use are "rival" and "ann".
    void enter(const std::string& account = "veteran") {
        logIn(account);
        tap("arenaBtn");
        waitForWidget("player_name_Label");
    }

    // Needs the ladder on screen, no rest running and a challenge left; otherwise the tap brings a
    // message box in place of the choice of team. It also counts on a reward, which a lost fight
    // pays too.
    void challenge(const std::string& name) {
        tapRow(name);
        tap("queueAButton");
        playBattle();
        collectRewards();
    }
};

TEST_F(Arena, AWonChallengeTakesTheRankPaysOverTheMainSceneAndStartsARest) {
    enter();
    EXPECT_EQ(textOf("chanllege_num_Label"), "5");
    EXPECT_EQ(arena().info().rank, 5);
    look("arena-challengers");

    tapRow("Wren");
    look("arena-team");
    tap("queue_panel_close_Button");
    tapRow("Wren");
    tap("queueBButton");
    // The second team button must be sent as team 2, not as a number counted from zero.
    EXPECT_EQ(lastRequest("getArenaBattleQueueInfo").at(2), "2");
    waitFor([] { return !cMainScene::isOnScreen(); }, "the battle");
    // Reports the end of a fight while the battle scene is still up. The request for the reward
    // has to wait for the main scene, and the report made here must not lead to a second request
    // later.
    arena().FightEndCallBack(0, false);
    wait(3);
    EXPECT_EQ(sent("getChallengeRewards"), 0u) << "not while another scene is running";
    playBattle();
    collectRewards();
    EXPECT_EQ(sent("getChallengeRewards"), 1u);
    EXPECT_EQ(arena().info().rank, 4);
    EXPECT_EQ(textOf("chanllege_num_Label"), "4");
    EXPECT_EQ(veteran().propCount(kRenown), 2040);
    expectBalancesAgree();
    waitForText("Resting");
    look("arena-resting");

    // During a rest, tapping a rival's row asks for gems first instead of opening the choice of
    // team.
    tapRow("Garrick");
    confirm("End the rest for 10 gems?");
    EXPECT_EQ(veteran().money, 20000 - 10);
    expectBalancesAgree();
    EXPECT_FALSE(seesText("Resting"));
}

TEST_F(Arena, TheEndOfARestAndThePayoutAreNoticed) {
    enter();
    challenge("Wren");
    const size_t asked = sent("getMyArenaInfo");
    // The rest is over after 300 seconds, and the client then asks for its info once more without
    // being told to.
    skipTime(300);
    EXPECT_EQ(sent("getMyArenaInfo"), asked + 1);
    EXPECT_FALSE(seesText("Resting"));

    const size_t parcels = veteran().warehouse.size();
    // Lands 5 seconds past the payout, which also fills the challenges up from 4 to 5.
    skipTime(static_cast<int>(arena().secondsToReward()) + 5);
    wait(6);
    settle();
    EXPECT_EQ(sent("getLuckyRankRewardView"), 1u);
    EXPECT_EQ(textOf("chanllege_num_Label"), "5");
    EXPECT_EQ(veteran().warehouse.size(), parcels + 3) << "gold, renown and the gems of lucky rank 4";
}

TEST_F(Arena, NothingIsAskedForAPlayerWhoHasLoggedOut) {
    enter();
    challenge("Wren");
    tap("homepageBtn");
    logOut();
    // Counted after the logout, so requests of the first player's own visit do not matter. The
    // rival does not open the arena, hence a whole day may pass without a single new request.
    const size_t asked = sent("getMyArenaInfo");
    logIn("rival");
    skipTime(sandbox::kSecondsPerDay);
    wait(6);
    EXPECT_EQ(sent("getMyArenaInfo"), asked);
    EXPECT_EQ(arena().challengerCount(), 0);
}

TEST_F(Arena, ChallengesAreBoughtUntilTheMoneyIsGoneAndWarnedOfFromFifteen) {
    // Enough for eleven challenges at 20 gems with 19 left over, one gem short of a twelfth.
    server().arrange("veteran", [](sandbox::Player& player) { player.money = 11 * 20 + 19; });
    enter();
    // Nine are bought past the client, for 180 gems, which makes 14 challenges and leaves 59 gems.
    // The label must follow the server's count: the next purchase shows 15, not 6. At 15 the
    // warning comes first, and after the 16th the last 19 gems no longer pay.
    for (int bought = 0; bought < 9; ++bought) server().call("arenaService", "addChallengeChance", {veteran().id});
    tap("buy_num_Button");
    confirm("Buy one more challenge for 20 gems?");
    EXPECT_EQ(textOf("chanllege_num_Label"), "15");
    tap("buy_num_Button");
    confirm("You have plenty");
    EXPECT_EQ(textOf("chanllege_num_Label"), "16");
    expectBalancesAgree();

    tap("buy_num_Button");
    confirm("Recharge now?");
    waitForNode<ExchangePage>();
}

TEST_F(Arena, ShowsTheTopRanksTheLuckyRanksAndAPlayer) {
    enter();
    tapText("Top Ranks");
    tap("luck_rank_Button");
    waitForText("88");
    look("arena-luck");
    // Taps where a row's button lies under the popup. The rows must not take a touch that belongs
    // to the popup above them.
    tap(screen::widgets("button_panel").front()->worldCenter());
    EXPECT_EQ(screen::find<cPlayerInfoNode>(), nullptr) << "the rows were rebuilt beneath the popup";
    tap("close_Button");
    EXPECT_EQ(screen::widgets("luck_reward_Panel").size(), 2u);
    look("arena-top");

    tap("luck_rank_Button");
    tap("close_Button");
    // The lucky ranks are kept after the first look, so opening the popup again sends no request.
    EXPECT_EQ(sent("getLuckyRankRewardView"), 1u);
    tapRow("Isolde");
    waitForNode<cPlayerInfoNode>();
}

TEST_F(Arena, RowsThatAreRebuiltBeneathARewardTakeNoTapThroughIt) {
    enter();
    tapRow("Wren");
    tap("queueAButton");
    playBattle();
    // The new rank tells that the ladder has been filled again behind the reward, which is left
    // uncollected here on purpose.
    waitFor([] { return arena().info().rank == 4; }, "the new rank");
    settle();
    // Stops the test if no reward is showing, as the tap below would then prove nothing.
    ASSERT_FALSE(cRewardLogic::GetInstance()->IsEnd());
    wait(1);

    tapRow("Garrick");
    EXPECT_FALSE(seesText("End the rest"));
}

TEST_F(Arena, TellsWhenTheMoneyForARestOrTheChallengesHaveRunOut) {
    // Ending this rest costs 10 gems, yet with 19 the client already refuses, and no request goes
    // out.
    server().arrange("veteran", [](sandbox::Player& player) { player.money = 19; });
    enter();
    challenge("Wren");
    tapRow("Garrick");
    confirm(g_Text("Arena_ResetCountDown_NoCoin"));
    waitForNode<ExchangePage>()->removeFromParent();
    EXPECT_EQ(sent("clearChallengeCD"), 0u) << "though it would have cost less than 20";

    server().arrange("veteran", [](sandbox::Player& player) { player.money = 1000; });
    const int id = veteran().id;
    const int neighbour = arena().GetChallengerData(arena().GetPlayerSelfIndex() - 1)->playerId;
    // One challenge is gone, four remain. Time moves on by 300 before each fight, because the
    // server's rest applies to these calls as well. The first call sets the battle up and the
    // second one, given its bid, carries it out.
    for (int left = 4; left > 0; --left) {
        server().advanceTime(300);
        const auto setUp = server().call("battleQueueService", "getArenaBattleQueueInfo", {id, neighbour, 1});
        server().call("battleQueueService", "getArenaBattleInfo",
                      {sandbox::Json::parse(setUp)["msg"]["bid"].get<int>()});
    }
    skipTime(300);
    EXPECT_EQ(textOf("chanllege_num_Label"), "0");
    tapRow("Garrick");
    confirm(g_Text("Arena_NoChallengeCount"));
    EXPECT_FALSE(sees("choose_queue_Panel"));
}

TEST_F(Arena, RenownBuysUntilTheStockIsGone) {
    // The second row costs 300, leaving 399. That would pay for it again, so the refusal of the
    // next buy(1) comes from the empty stock, while buy(2) fails for want of renown.
    server().arrange("veteran", [](sandbox::Player& player) { player.props[kRenown] = 699; });
    enter();
    tapText("Exchange");
    const auto buy = [&](size_t row) { tap(shopButton(row)); };
    buy(1);
    collectRewards();
    EXPECT_EQ(textOf("exchange_my_honor_num_Label"), "399");
    expectBalancesAgree();
    waitForText("0 left today");
    look("arena-exchange");

    buy(1);
    buy(2);
    confirm("not have enough renown");
    EXPECT_EQ(sent("exchangeSand"), 1u);
}

TEST_F(Arena, ANewcomerHasNoRankUntilTheFirstFight) {
    server().arrange("ann", [](sandbox::Player& player) { player.hero().level = 25; });
    logIn("ann");
    tap("arenaBtn");
    tapText("Exchange");
    EXPECT_TRUE(sees("uninput_rank_Label"));
    tapText("Challenge");
    challenge("Veteran");
    // Even a lost first fight gives the newcomer a place on the ladder.
    EXPECT_EQ(arena().info().rank, 8);
    EXPECT_EQ(server().player("ann").propCount(kRenown), 10) << "a lost fight pays a little";
}

}  // namespace

/// While the player's own info is on its way, the page shows none of its figures rather than a default that would
/// read as the player's: no "0" challenges left and no price.
TEST_F(Arena, ShowsNoFigureOfThePlayersOwnUntilTheServerHasToldIt) {
    logIn();
    // Switched off after the login, so that only the arena page runs on while its answer is held
    // back.
    setTimeWaitsForNetwork(false);
    server().inject({.kind = sandbox::Fault::Kind::Delay, .match = "getMyArenaInfo"});
    tap("arenaBtn");
    waitForWidget("player_name_Label");
    wait(1.5f);
    EXPECT_EQ(textOf("chanllege_num_Label"), "");
    EXPECT_EQ(textOf("buytips_Label"), "");
    EXPECT_FALSE(seesText("00:00:00")) << "no payout time";
    look("arena-before-its-figures");

    server().clearFaults();
    setTimeWaitsForNetwork(true);
    settle();
    EXPECT_EQ(textOf("chanllege_num_Label"), std::to_string(arena().info().challengesLeft));
    // Keeps the line above from being satisfied by a default of zero on both sides.
    EXPECT_GT(arena().info().challengesLeft, 0);
}

namespace {

// Counts the boxes in the whole node tree, including one hidden under another, which a search by
// text could not tell apart.
size_t retryBoxesStanding() {
    size_t count = 0;
    for (const engine::Node* node : screen::nodes()) count += dynamic_cast<const cMessageBoxSelect*>(node) != nullptr;
    return count;
}

/// The wait runs out while the request hangs, and then the request breaks off too: one question for one request, so
/// that the Arena which its OK brings is not hidden under the same question again.
TEST_F(Arena, AnOutageAsksOnceAndItsOkOpensTheArena) {
    logIn();
    setTimeWaitsForNetwork(false);
    // The first fault outlasts the client's patience and the second then breaks the connection. No
    // clearFaults() follows, so both must be used up by this request for the retry to get through.
    server().inject({.kind = sandbox::Fault::Kind::Delay, .match = "getMyArenaInfo", .delay = std::chrono::seconds(4)});
    server().inject({.kind = sandbox::Fault::Kind::Drop, .match = "getMyArenaInfo"});
    tap("arenaBtn");
    waitForText(g_Text("messagebox_network"), 40);
    EXPECT_EQ(retryBoxesStanding(), 1u);
    // Waits by the real clock, since the hanging request does not follow the journey's time. Only
    // then could a second box appear.
    waitInRealTime([] { return engine::HttpWorker::unfinishedCount() == 0; }, "the request to break off");
    wait(1);
    EXPECT_EQ(retryBoxesStanding(), 1u) << "the same question again";

    setTimeWaitsForNetwork(true);
    tap("tbSure");
    waitForWidget("player_name_Label");
    wait(1);
    EXPECT_EQ(retryBoxesStanding(), 0u);
    EXPECT_EQ(arena().info().rank, 5);
    look("arena-after-outage");
}

}  // namespace
