/*
 * Follows the activities from the hub's panel to the downloaded pages and through the change of
 * rounds. Tests that need a certain round call awaitRound before join, while others feed lists
 * straight into the logic or play text effects with no round at all. The help page belongs to the
 * host's web view and not to the scene, so it is read and pressed through the host. News of a
 * round comes by push or heartbeat, which is why many waits are longer than half a minute.
 */
#include "Classes/app/MainLogic.h"
#include "Classes/net/KxProtocol.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/summon/ContractLayer.h"
#include "common/table/iTableManager.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/WebView.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/ui/effect/stMagicEffectProperty.h"
#include "tests/journeys/activity/ActivityJourney.h"
#include "tests/journeys/cards/OwnCards.h"

using sandbox::ActivityKind;
using testing::ElementsAre;

namespace {

/// The panels of the hub's carousel, which turns under the screens over it.
constexpr char kCarousel[] = "HeroPanel";

class Calendar : public ActivityJourney {
public:
    static cActivityViewManager& pages() { return *cActivityViewManager::getInstance(); }
    // Hands a list to the logic as if the server had sent it, so that a test can try contents that
    // the sandbox would not produce.
    static void receive(const char* list) { logic().ReceiveCurrentActivity(JsonDocument::parse(list).root()); }

    // Compares only the end of the path, so it does not matter where the pages are stored.
    void waitForPage(const std::string& folder) {
        desktop::WebView& web = host().webView();
        waitFor([&] { return web.isOpen() && web.path().ends_with(folder + "/index.html"); }, "the page " + folder);
        wait(0.2f);
    }
    // Presses and releases at the link's own place, as a finger would. A link closes the page, so
    // each further link needs the page opened again. A link that is not found ends only this
    // helper, and the test itself goes on.
    void follow(const std::string& link) {
        desktop::WebView& web = host().webView();
        const auto position = web.linkPosition("@Button:" + link);
        ASSERT_TRUE(position) << link;
        web.onPress(*position);
        web.onDrag(engine::TouchPhase::Ended, *position);
        wait(0.2f);
        settle();
        EXPECT_FALSE(web.isOpen());
    }
    // The default is the page of the boss hunt; a test in another round has to name that round's
    // folder.
    void openHelp(const std::string& folder = "great_hunt") {
        tap("activiyInfPanel");
        waitForPage(folder);
    }
};

TEST_F(Calendar, TheHubMarksACardThatTheActivityFavoursAndAPerfectOne) {
    awaitRound(ActivityKind::BossHunt);
    join();
    // A texture that was never loaded gives null and counts as not drawn. Without the check for
    // null, a sprite that has no texture would match it.
    const auto drawn = [](const std::string& file) {
        const engine::Texture* mark = engine::TextureCache::instance().find("content/ui/" + file);
        return std::ranges::any_of(screen::nodes(), [&](const engine::Node* node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            return mark && sprite && sprite->texture() == mark;
        });
    };
    EXPECT_FALSE(drawn("CardDetailed/eliteicon.png") || drawn("common/perfect.png")) << "the hero is neither";

    // The card is changed in place on the client, at its highest level and star, so the hub has a
    // perfect card to mark.
    stCard& tiger = ownCard(433);
    tiger.isPerfect = true;
    tiger.level = tiger.maxLevel;
    tiger.star = tiger.maxStar;
    // Turns the carousel at most once for each card in the bag, so a mark that never shows ends in
    // a failed check and not in an endless loop.
    for (int slide = 0; slide < g_GetCardBag()->GetCardNumber() && !drawn("common/perfect.png"); ++slide) {
        drag({320, 520}, {380, 520});
        wait(0.4f);
    }
    EXPECT_TRUE(drawn("CardDetailed/eliteicon.png") && drawn("common/perfect.png"));
    look("elite-card");
}

TEST_F(Calendar, TheHubLeadsToTheDownloadedPageAndFromThereToRanksAndAwards) {
    awaitRound(ActivityKind::BossHunt);
    // Scored before the login, so the hub has the rank at its first sight.
    server().arrange("veteran",
                     [](sandbox::Game& game, sandbox::Player& player) { addActivityScore(game, player, 350); });
    join();
    EXPECT_EQ(textOf("activiyInfPanel/rankLabel"), "4");
    look("hub");

    openHelp();
    // The page is a file with labels in it; these checks show that the client has filled them with
    // the player's own values.
    EXPECT_EQ(host().webView().text("@Label:MyRank"), "4");
    EXPECT_EQ(host().webView().text("@Label:MyScore"), "350");
    EXPECT_EQ(host().webView().text("@Label:ActivityTime"), g_GetStringYMDHM(round.end()));
    saveScreen("activity-help", host().webView().paint());

    follow("Rank");
    waitForText("Isolde");
    look("ranks");
    // Switches to the other list, where Isolde is missing and the best players stand.
    tap("ranktButton");
    EXPECT_FALSE(seesText("Isolde"));
    EXPECT_TRUE(sees("bestLabelBMFont"));
    tapText("Garrick");
    waitForText("Shields up!");
    tap("PersonalInformation_TOP_Button");
    tap("homeButton");
    // Going home from the player's page, two pages deep, must also empty the slot of the rank page
    // beneath it.
    EXPECT_FALSE(pages().pageIn(eActivitySlot::Rank));

    openHelp();
    follow("ScoreReword");
    // The next award is at 600 points: 350 are scored and 250 are missing.
    waitForText("250 to go");
    EXPECT_EQ(textOf("pointnum"), "350");
    look("awards");
    tap("homeButton");

    // Counted once the requests are answered: a request on its way shows the loading overlay, which is no leftover.
    settle();
    const size_t nodes = screen::countOutside(kCarousel);
    openHelp();
    follow("Contract");
    waitForWidget("contractPagePanel/cellPanel_1");
    tap("contractPagePanel/returnBtn");
    EXPECT_FALSE(screen::find<ContractLayer>());
    settle();
    EXPECT_EQ(screen::countOutside(kCarousel), nodes) << "the visit leaves nothing behind";

    openHelp();
    follow("Adventure");
    waitForText("Festival Isle");
}

TEST_F(Calendar, TheTowersPageLeadsToSummoningAndToTheSearchForFriends) {
    awaitRound(ActivityKind::Tower);
    join();
    openHelp("tower_of_hours");
    saveScreen("activity-help-tower", host().webView().paint());
    follow("Contract");
    waitForWidget("contractPagePanel/cellPanel_1");
    tap("contractPagePanel/returnBtn");
    EXPECT_FALSE(screen::find<ContractLayer>());

    openHelp("tower_of_hours");
    follow("FindFriend");
    // One visit sends the request once; a second would mean that the link was handled twice.
    EXPECT_EQ(server().requests("allowAddActivityFriendList").size(), 1u);
    look("find-friend");
}

TEST_F(Calendar, APageThatOutlastsTheLoginLeadsNowhere) {
    awaitRound(ActivityKind::Tower);
    join();
    openHelp("tower_of_hours");
    // The web view outlives the scene, so the page is still open on the login screen. Its link
    // must then close the page without opening a game screen for a player who is gone.
    MainLogic_LogOut();
    waitForWidget("btEnterGame");
    follow("Contract");
    EXPECT_EQ(screen::find<ContractLayer>(), nullptr);
}

TEST_F(Calendar, TheQuietServerHasOnlyAPlainActivityWhosePageOpensEvenWhenUnlisted) {
    logIn();
    EXPECT_FALSE(sees("activiyInfPanel"));
    // With the list emptied the logic no longer knows activity 1, so showing its page takes one
    // request for that single activity.
    logic().ClearData();
    pages().ShowActivityIntroduce(1);
    waitForPage("lantern_fair");
    EXPECT_EQ(server().requests("getActivityById").size(), 1u);
    follow("Close");
}

TEST_F(Calendar, AHelpFileOutsideThePagesFolderIsNeitherOpenedNorFetched) {
    logIn();
    // One path climbs out of the folder and the other is absolute. Both activities are in the
    // list, so neither needs a request to be looked up.
    receive(R"([{"activityId": 7, "activityType": 1, "helpFile": "../html/help"},
                {"activityId": 8, "activityType": 1, "helpFile": "/etc"}])");
    // Taken before both calls, so that an equal count afterwards proves that nothing was fetched
    // for either.
    const size_t requests = server().requests().size();
    pages().ShowActivityIntroduce(7);
    pages().ShowActivityIntroduce(8);
    wait(1);
    EXPECT_FALSE(host().webView().isOpen());
    EXPECT_EQ(server().requests().size(), requests);
}

TEST_F(Calendar, TheFirstScoredActivityOfAListIsCurrentHoweverOftenItComes) {
    logIn();
    // Each list is received on top of the one before. Type 1 has no score and is passed over, so
    // 11 wins over 10. A null leaves 12 in place, and a lone object counts as a list of one. Where
    // an entry with id 0 or the unknown type 9 comes first, the expected number is 0, although a
    // good entry follows it.
    const std::pair<const char*, int> lists[] = {
        {R"([{"activityId": 10, "activityType": 1}, {"activityId": 11, "activityType": 2}])", 11},
        {R"([{"activityId": 10, "activityType": 1}, {"activityId": 11, "activityType": 2}])", 11},
        {R"([{"activityId": 10, "activityType": 1}, {"activityId": 12, "activityType": 4}])", 12},
        {"null", 12},
        {R"([{"activityId": 0, "activityType": 2}, {"activityId": 13, "activityType": 3}])", 0},
        {R"({"activityId": 14, "activityType": 3})", 14},
        {R"([{"activityId": 15, "activityType": 9}, {"activityId": 11, "activityType": 2}])", 0},
    };
    for (const auto& [list, current] : lists) {
        receive(list);
        EXPECT_EQ(logic().GetCurrentActivity() ? logic().GetCurrentActivity()->activityId : 0, current) << list;
    }
    // Activity 13 stood behind the entry with id 0 and must not be known either.
    EXPECT_FALSE(logic().GetActivity(13));
}

TEST_F(Calendar, PushesAnnounceTheLastMinutesEndTheRoundAndStartTheNext) {
    awaitRound(ActivityKind::GroupPvP);
    join();
    setOff();
    EXPECT_FALSE(sees("tipshowPanel"));

    // Jumps close to the end, but not past it, so that the last call comes while the round still
    // runs.
    server().setTime(round.end() - 200);
    waitForText("The event is about to end!", 40);
    look("last-call");

    // The clock runs on by itself from here: the round ends after 40 seconds, within the 60 that
    // the wait allows.
    server().setTime(round.end() - 40);
    waitForText("The contest has ended", 60);
    look("over");
    // An end that a server pushes again finds the box that already tells it.
    const std::string ended =
        nsCommon::StringFormat(R"({"type": %u, "activityState": 2})", pushId::kActivityState & 0xffff);
    // The message box from the real end is still open, so each of these pushes could add another
    // on top of it.
    for (int again = 0; again < 20; ++again) server().push(g_GetPlayerId(), ended);
    receivePushes();
    wait(0.5f);
    EXPECT_EQ(std::ranges::count_if(screen::nodes(),
                                    [](engine::Node* node) { return dynamic_cast<cMessageBoxTip*>(node) != nullptr; }),
              1);
    tap("tbSure");
    EXPECT_FALSE(seesText("The contest has ended"));
    EXPECT_FALSE(sees("infoshowPanel"));

    // kSeconds reaches from the start of one round to the start of the next, pause included, so
    // this is the first second of the hunt that follows the group contest.
    server().setTime(round.start() + sandbox::Activity::kSeconds);
    waitForText("The Great Hunt has begun", 40);
    EXPECT_EQ(logic().currentKind(), eActivityKind::BossHunt);
}

TEST_F(Calendar, TheHubsPanelFollowsTheRoundsWithoutAVisitToTheMap) {
    awaitRound(ActivityKind::Tower);
    join();
    EXPECT_TRUE(sees("ingPanel"));
    server().setTime(round.end() - 40);
    waitFor([] { return sees("overPanel"); }, "the end of the tower", 60);

    // Just after a heartbeat, so that the next is half a minute away: the paper says "On now" from the first second.
    const std::size_t beats = server().requests("heartbeat").size();
    // Waits for one more heartbeat than were counted, which puts the client right behind a fresh
    // one.
    waitFor([&] { return server().requests("heartbeat").size() > beats; }, "a heartbeat", 40);
    server().setTime(round.start() + sandbox::Activity::kSeconds);
    // Five seconds are far less than the time to the next heartbeat, so only a push can bring the
    // news this soon.
    waitFor([] { return logic().currentKind() == eActivityKind::GroupPvP; }, "the group contest", 5);
    wait(1.5f);
    look("hub-next-round");
    EXPECT_TRUE(sees("ingPanel"));
    EXPECT_FALSE(sees("overPanel"));
    openHelp("field_of_honour");
}

TEST_F(Calendar, OneWhoIsTooLateForAGroupIsToldSoAndCanReadTheRules) {
    awaitRound(ActivityKind::GroupPvP);
    // Set before the login, so the player comes in when the round has less than two minutes left
    // and no group is formed any more.
    server().setTime(round.end() - 110);
    join();
    setOff();
    tap(kDataButton);
    waitForText(g_Text("activity_pvpinfo_gruopNoHave"));
    tap("helpButton");
    waitForPage("field_of_honour");
    saveScreen("activity-help-contest", host().webView().paint());
}

TEST_F(Calendar, ATextThatBeginsDuringAFadeShowsOnTheSceneThatComes) {
    logIn();
    // The fade lasts 0.4 seconds and the text starts after 0.1, while the old scene is still
    // leaving. A text tied to that scene would vanish with it, and its callback and its hold on
    // the map might be lost.
    engine::Director::instance().pushScene(engine::Scene::create(), 0.4f);
    wait(0.1f);
    bool ended = false;
    pages().PlayTextEffect("Hark!", {&pages(), [&] { ended = true; }});
    settle();
    EXPECT_TRUE(seesText("Hark!"));
    waitFor([&] { return ended; }, "the end of the text");
    EXPECT_FALSE(map().IsWaitExternal());
}

TEST_F(Calendar, TextsThatOverlapEachEndInTheirOwnWayAndAnEmptyOneShowsNothing) {
    logIn();
    std::vector<std::string> ends;
    const auto noting = [&](const char* text) {
        return cActivityViewManager::TextCallback(&pages(), [&ends, text] { ends.push_back(text); });
    };
    // An empty text is refused with false: it takes no hold on the map, and its callback is
    // missing from the ends checked below.
    EXPECT_FALSE(pages().PlayTextEffect("", noting("empty")));
    EXPECT_FALSE(map().IsWaitExternal());
    EXPECT_TRUE(pages().PlayTextEffect("Hark!", noting("hark")));
    // The head start makes sure that the first text also ends first, which the order of the ends
    // relies on.
    wait(0.2f);
    EXPECT_TRUE(pages().PlayTextEffect("Behold!", noting("behold")));
    EXPECT_TRUE(pages().isTextEffectRunning());

    waitFor([&] { return !ends.empty(); }, "the end of the first text");
    EXPECT_THAT(ends, ElementsAre("hark"));
    EXPECT_FALSE(pages().isTextEffectRunning()) << "the end of any text ends the running";
    EXPECT_TRUE(map().IsWaitExternal()) << "the second text still holds the map";
    waitFor([&] { return ends.size() == 2; }, "the end of the second text");
    EXPECT_THAT(ends, ElementsAre("hark", "behold"));
    EXPECT_FALSE(map().IsWaitExternal());
    EXPECT_FALSE(seesText("Behold!"));
}

TEST_F(Calendar, ATextThatCannotShowRunsNoSequelAndReleasesNoHold) {
    logIn();
    // Without this entry the effect cannot be built, so PlayTextEffect has to fail after it was
    // asked for a proper text.
    ASSERT_TRUE(nsCommon::GetTableManager()->GetPropertyTable(kMagicEffectTable)->DeleteProperty("wordappare"));
    // Stands for a hold that somebody else has on the map. If the failed text released a hold that
    // it never took, this one would be lost.
    map().RetainWaitExternal();
    int ends = 0;
    EXPECT_FALSE(pages().PlayTextEffect("Hark!", {&pages(), [&] { ++ends; }}));
    wait(1);
    EXPECT_EQ(ends, 0) << "the caller was told that it did not start";
    EXPECT_TRUE(map().IsWaitExternal()) << "the hold of another";
    EXPECT_FALSE(pages().isTextEffectRunning());
    map().ReleaseWaitExternal();
}

TEST_F(Calendar, AListThatArrivesAfterTheLogoutIsDropped) {
    awaitRound(ActivityKind::Tower);
    join();
    // The request is still on its way when the logout comes; settle then lets the answer arrive,
    // and it must not fill the cleared list.
    logic().RequestCurrentActivity();
    MainLogic::getInstance()->LogOut();
    settle();
    EXPECT_FALSE(logic().GetCurrentActivity());
}

TEST_F(Calendar, TheClockEndsAnActivityAndSendsThePlayerOffItsMap) {
    awaitRound(ActivityKind::Tower);
    join();
    setOff();
    // One second past the end: the round is over for the client as soon as its clock catches up,
    // and the player must leave the map exactly once.
    server().setTime(round.end() + 1);
    waitForText("leave the festival grounds", 40);
    tap("tbSure");
    waitUntilGone("FightMap_FloorPanel");
    EXPECT_EQ(server().requests("exitMap").size(), 1u);
}

TEST_F(Calendar, SettingOffElsewhereFirstOffersTheActivitysMap) {
    awaitRound(ActivityKind::Tower);
    join();
    tap("adventureBtn");
    // Goes as far as the question and leaves the answer to the caller. It runs twice, so OK must
    // lead to a place from where an ordinary scene can be chosen again.
    const auto setOffFromAnOrdinaryScene = [this] {
        tap("adventure_button");
        waitForWidget("activity_button");
        tap("enter_Button");
        tap("adventure");
        waitForText("Go there instead?");
    };
    setOffFromAnOrdinaryScene();
    tapText("OK");
    setOffFromAnOrdinaryScene();
    tapText("Cancel");
    waitForGround();
    // After Cancel the journey goes on to the scene first chosen, an ordinary one and not the
    // activity's map.
    EXPECT_TRUE(MapIds::isBaseScene(map().currentScene()));
}

TEST_F(Calendar, ARankPageThatGoesWithItsSceneLeavesItsSlot) {
    awaitRound(ActivityKind::Tower);
    join();
    setOff();
    tap("clickPanel");
    ASSERT_TRUE(pages().pageIn(eActivitySlot::Rank));
    // Asks for the ranks just before the scene is left, so an answer that comes late finds the
    // page gone. The slot must be empty by then, or it would still name a page that no longer
    // exists.
    logic().RefleshActivityRank(round.id);
    map().JumpToMain(true);
    waitForWidget("adventureBtn");
    settle();
    EXPECT_FALSE(pages().pageIn(eActivitySlot::Rank));
}

}  // namespace
