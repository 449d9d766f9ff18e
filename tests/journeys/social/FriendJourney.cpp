/*
 * Follows friendships through the game's screens: finding, inviting, withdrawing, refusing,
 * accepting and ending, then the players' pages and the separate friends of an activity. A test
 * taps or types as the logged-in player and lets call() act for someone else; where the screen has
 * to learn of that by a push, receivePushes() runs before badges, counts or lists are read.
 * Results are checked on the screen by names(), actions() and textOf(), and on the server by
 * serverList() or the recorded requests.
 */
#include "Classes/app/MainLogic.h"
#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/social/cFriendManager.h"
#include "sandbox/services/FriendService.h"
#include "tavixsupport/ui/view/KxTabSimpleNode.h"
#include "tests/journeys/social/SocialJourney.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class Friends : public SocialJourney {
protected:
    // The enum value is used as the tab's index, so the order of eFriendTab has to match the order
    // of the tabs.
    static engine::Node* tab(eFriendTab which) {
        return screen::find<KxTabSimpleNode>()->GetItemNode(static_cast<int>(which));
    }
    static std::vector<std::string> names() { return textsOf("rolenameLabel"); }
    // Results come in the order of this list, not of the screen, so expectations must name
    // RemoveFriend before SendGift. "Invite" is looked up as PersonalInfo_Invite_TextBtn.
    static std::vector<std::string> actions() {
        std::vector<std::string> shown;
        for (const std::string name : {"Invite", "AgreeInvite", "RemoveFriend", "SendGift"}) {
            if (sees("PersonalInfo_" + name + "_TextBtn")) shown.push_back(name);
        }
        return shown;
    }
    // Asks through the logic rather than by a tap, so it works for a player who is in no list.
    void lookAt(const std::string& account) {
        cFriendLogic::GetInstance()->RequestGetPlayerInfo(idOf(account), false);
        settle();
    }
};

TEST_F(Friends, APlayerIsFoundByIdInvitedAndTheRequestWithdrawn) {
    logIn();
    openFromMenu("friendBtn");
    EXPECT_THAT(names(), ElementsAre("Isolde", "Garrick", "Wren"));
    EXPECT_THAT(textsOf("leaveTimeLabel"), ElementsAre("Online", "Last seen 3 h ago", "Last seen 2 d ago"));
    EXPECT_EQ(textOf("Friend_Label"), "3/30");
    EXPECT_EQ(textOf("ID_Label"), std::to_string(idOf("veteran")));
    saveScreen("friends");

    tap(tab(eFriendTab::Search));
    typeInto("Friend_Search_TextField", "%s#\"");
    tap("Friend_Search_TextButton");
    // Text that is no number is still sent, as id 0, and the server's answer leads to the message
    // below.
    EXPECT_THAT(lastRequest("findFriendById"), ElementsAre("0"));
    waitForText("No player has that ID.");
    if (sees("tbSure")) tap("tbSure");
    tap("Friend_Search_Close_Button");
    EXPECT_EQ(textOf("Friend_Search_TextField"), "");

    typeInto("Friend_Search_TextField", std::to_string(idOf("rival")));
    tap("Friend_Search_TextButton");
    saveCalmScreen("search");
    tapInCell("rightTextButton", "rival");
    waitForText("Your request is on its way.");
    // The number picks the list: 0 holds friends, 1 requests sent and 2 requests received, so
    // Veteran's request shows up in the rival's list 2.
    EXPECT_THAT(serverList("rival", 2), ElementsAre("Veteran"));

    tap(tab(eFriendTab::Sent));
    EXPECT_THAT(names(), ElementsAre("Rival", "Old Moss"));
    tapInCell("rightTextButton", "rival");
    EXPECT_THAT(names(), ElementsAre("Old Moss"));
    EXPECT_THAT(serverList("rival", 2), IsEmpty());

    // What the withdrawal's push asks for again comes first.
    receivePushes();
    settle();
    const auto asked = server().requests("getFriendsList").size();
    tap(tab(eFriendTab::Sent));
    EXPECT_EQ(server().requests("getFriendsList").size(), asked) << "the tab is shown already";
}

TEST_F(Friends, AnEarlierSearchIsDroppedAndAStaleCellActsOnNobody) {
    logIn();
    openFromMenu("friendBtn");
    const auto search = [&] {
        tap(tab(eFriendTab::Search));
        typeInto("Friend_Search_TextField", std::to_string(idOf("rival")));
        tap("Friend_Search_TextButton");
        EXPECT_THAT(names(), ElementsAre("Rival"));
    };
    search();
    tap(tab(eFriendTab::Sent));
    tap(tab(eFriendTab::Search));
    EXPECT_EQ(g_GetFriendManager()->GetFriendCount(eFriendType::Normal, eFriendStatue::Stranger), 0);

    search();
    // Empties the model behind the drawn list, so the cell stays on screen while its player is
    // gone. A tap on it must find nobody and send nothing.
    g_GetFriendManager()->Clear(eFriendType::Normal, eFriendStatue::Stranger);
    tapInCell("rightTextButton", "rival");
    settle();
    EXPECT_THAT(server().requests("addFriends"), IsEmpty());
}

TEST_F(Friends, ARequestRaisesTheBadgeAndIsRefusedThenAcceptedThenEnded) {
    logIn("rival");
    receivePushes();
    // Other reminders may be counted here too, so the number is taken as a base and only the rise
    // by one is checked.
    const int pending = MainLogic::getInstance()->GetMoreTipNum();
    openFromMenu("friendBtn");
    EXPECT_EQ(badgeOn(tab(eFriendTab::Received)), "");

    call("friendsService", "addFriends", {idOf("veteran"), idOf("rival")});
    receivePushes();
    EXPECT_EQ(badgeOn(tab(eFriendTab::Received)), "1");
    EXPECT_EQ(MainLogic::getInstance()->GetMoreTipNum(), pending + 1);
    tap(tab(eFriendTab::Received));
    saveScreen("requests");
    // The left button refuses and the right one accepts, as the second request below shows.
    tapInCell("leftTextButton", "veteran");
    receivePushes();
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_EQ(badgeOn(tab(eFriendTab::Received)), "");
    EXPECT_THAT(serverList("veteran", 1), Not(Contains("Rival")));

    call("friendsService", "addFriends", {idOf("veteran"), idOf("rival")});
    // Tapping the tab already shown asks for nothing, so the test leaves it and returns to load
    // the second request without waiting for its push.
    tap(tab(eFriendTab::Friends));
    tap(tab(eFriendTab::Received));
    tapInCell("rightTextButton", "veteran");
    EXPECT_THAT(serverList("veteran", 0), Contains("Rival"));

    tap(tab(eFriendTab::Friends));
    EXPECT_EQ(textOf("Friend_Label"), "2/30");
    tapInCell("leftTextButton", "veteran");
    EXPECT_THAT(actions(), ElementsAre("RemoveFriend", "SendGift"));
    tap("PersonalInfo_RemoveFriend_TextBtn");
    tap("tbSure");
    EXPECT_THAT(actions(), ElementsAre("Invite"));
    EXPECT_THAT(serverList("veteran", 0), Not(Contains("Rival")));
    tap("PersonalInformation_TOP_Button");
    EXPECT_THAT(names(), ElementsAre("Isolde"));
    EXPECT_EQ(textOf("Friend_Label"), "1/30");
}

TEST_F(Friends, ABurstOfRequestCountsAsksForEachOpenListTwiceAtMost) {
    logIn("rival");
    openFromMenu("friendBtn");
    tap(tab(eFriendTab::Received));
    settle();
    const std::size_t since = server().requests().size();
    // Holds back the replies so that the 500 pushes arrive while a request is still under way, the
    // case in which each could start another.
    server().inject(
        {.kind = sandbox::Fault::Kind::Delay, .match = "getFriendsList", .times = sandbox::Fault::kUntilCleared});
    for (int i = 0; i < 500; ++i) server().push(idOf("rival"), R"({"type": 8, "msg": {"count": 1}})");
    receivePushes();
    server().clearFaults();
    settle();
    std::map<std::string, int> asked;  // by the status asked for
    // The last parameter is the status, so two lists at two requests each allow four requests in
    // all for 500 pushes.
    for (const auto& request : server().requestsAfter(since))
        if (request.method == "getFriendsList") ++asked[request.params.back()];
    EXPECT_EQ(asked.size(), 2u) << "the requests shown and the friends counted";
    for (const auto& [status, times] : asked) EXPECT_LE(times, 2) << "status " << status;
    EXPECT_EQ(badgeOn(tab(eFriendTab::Received)), "1");
}

TEST_F(Friends, AcceptingARequestCountsTheNewFriendAtOnce) {
    logIn("rival");
    call("friendsService", "addFriends", {idOf("veteran"), idOf("rival")});
    openFromMenu("friendBtn");
    // The request is still open, so only Isolde counts. The count has to rise later without the
    // friends' tab being opened.
    EXPECT_EQ(textOf("Friend_Label"), "1/30");
    tap(tab(eFriendTab::Received));
    tapInCell("rightTextButton", "veteran");
    waitForText("You and Veteran are friends now.");
    receivePushes();
    settle();
    EXPECT_EQ(textOf("Friend_Label"), "2/30");
    saveScreen("friends-accepted");
}

TEST_F(Friends, AnAnswerFromTheOtherSideRedrawsTheOpenListAndTheCount) {
    logIn();
    call("friendsService", "addFriends", {idOf("veteran"), idOf("rival")});
    openFromMenu("friendBtn");
    tap(tab(eFriendTab::Sent));
    EXPECT_THAT(names(), ElementsAre("Rival", "Old Moss"));
    EXPECT_EQ(textOf("Friend_Label"), "3/30");

    // The one who accepts comes first and the one who asked second. Rival then moves out of the
    // sent requests and the count goes from 3 to 4.
    call("friendsService", "agreeFriends", {idOf("rival"), idOf("veteran")});
    receivePushes();
    settle();
    EXPECT_THAT(names(), ElementsAre("Old Moss")) << "no Withdraw for a friend";
    EXPECT_EQ(textOf("Friend_Label"), "4/30");
    saveScreen("friends-answered");
}

TEST_F(Friends, ALongListScrollsAndItsHiddenButtonsTakeNoTouches) {
    for (const char* account : {"ann", "bob", "cy", "dee"}) {
        server().arrange(account, [](sandbox::Player&) {});
        befriend(account, "veteran");
    }
    logIn();
    openFromMenu("friendBtn");
    const engine::Point belowTheList = screen::widgets("leftTextButton").at(3)->worldCenter();
    // Makes sure that the fourth row's button really lies below the visible list; otherwise the
    // tap would prove nothing about hidden buttons.
    ASSERT_LT(belowTheList.y, 106);
    tap(belowTheList);
    EXPECT_THAT(server().requests("findFriendInfo"), IsEmpty());

    for (int i = 0; i < 2; ++i) {
        // Dragging upwards, since y grows upwards, brings lower rows into view. The wait lets the
        // list come to rest before a button is tapped.
        drag(ContentPoint{100, 150}, ContentPoint{100, 760});
        wait(2);
    }
    tapInCell("leftTextButton", "dee");
    EXPECT_EQ(textOf("PI_Brief_Name_Label"), server().player("dee").name);
}

TEST_F(Friends, AnotherPlayersPageShowsTheirCardsAndTheButtonsOfTheRelation) {
    logIn();
    lookAt("rival");
    EXPECT_EQ(textOf("PI_Brief_Name_Label"), "Rival");
    EXPECT_EQ(textOf("PI_Middle_SaySay_Label"), "Best of three?");
    EXPECT_EQ(textOf("CardsData_Level_Label"), "80/99");
    EXPECT_FALSE(sees("PI_Brief_Edit_TextButton"));
    EXPECT_THAT(actions(), ElementsAre("Invite"));
    saveScreen("other-player");
    tap("DetailInfo_Team_TextBtn");
    EXPECT_EQ(screen::widget("PI_TeamInfo_Panel")->children().size(), 5u);
    saveCalmScreen("other-player-team");

    tap("PersonalInfo_Invite_TextBtn");
    EXPECT_THAT(actions(), IsEmpty());
    call("friendsService", "cancelApply", {idOf("rival"), idOf("veteran")});
    call("friendsService", "addFriends", {idOf("rival"), idOf("veteran")});
    lookAt("rival");
    // Looking again must replace the open page, not lay a second one over it.
    EXPECT_EQ(screen::widgets("PersonalInformation_Panel").size(), 1u);
    EXPECT_THAT(actions(), ElementsAre("AgreeInvite"));
    tap("PersonalInfo_AgreeInvite_TextBtn");
    EXPECT_THAT(serverList("rival", 0), Contains("Veteran"));
}

TEST_F(Friends, TheOwnPageSlidesThroughTheCardsAndTakesAnySignature) {
    logIn();
    tap("heroiconPanel");
    EXPECT_THAT(actions(), IsEmpty());
    EXPECT_EQ(textOf("CardsData_Strengh_Label"), std::to_string(g_GetHeroCard()->atk));
    saveScreen("own-page");
    // 240 points to the left slide from the hero's card to the card at position 1; the pause
    // covers the movement.
    drag(ContentPoint{300, 400}, ContentPoint{60, 400});
    wait(0.5f);
    settle();
    EXPECT_EQ(textOf("CardsData_Strengh_Label"), std::to_string(g_GetCardBag()->GetCardByPos(1)->atk));
    tap("DetailInfo_Team_TextBtn");
    EXPECT_FALSE(sees("CardsData_Hp_Label"));
    EXPECT_EQ(screen::widget("PI_TeamInfo_Panel")->children().size(), 5u);
    tap("DetailInfo_Detail_TextBtn");

    // The second round also proves that the dialog opens with the signature saved in the first.
    // The picture is taken before typing, so it shows the earlier text.
    for (const std::string say : {"火龍 🐉 <b>{c}[x]</b> \"q\" \\ 100%s %n #1 a&b=c", ""}) {
        tap("PI_Brief_Edit_TextButton");
        EXPECT_EQ(textOf("ThirdBg_Intermediate_TextField"), server().player("veteran").say);
        if (!say.empty()) saveScreen("signature");
        typeInto("ThirdBg_Intermediate_TextField", say);
        tap("ThirdBg_BG_Sure_TextButton");
        EXPECT_EQ(server().player("veteran").say, say);
        EXPECT_EQ(textOf("PI_Middle_SaySay_Label"), say);
    }
}

TEST_F(Friends, DuringAnActivityThePageShowsItsFriendsToo) {
    constexpr int kTower = 77;
    // Gives an account its ranks in the activity and makes it an ordinary friend as well.
    const auto rank = [&](const std::string& account, sandbox::ActivityRanks ranks) {
        server().arrange(account, [=](sandbox::Game& game, sandbox::Player& player) {
            game.state<sandbox::ActivityRanks>(player) = ranks;
        });
        befriend(account, "veteran");
    };
    // A current rank wins over the last one: 2 and 9 give "Rank: 2". With 0 now and 5 before the
    // label reads "Last rank: 5", and without either it shows "--".
    rank("rival", {.now = 2, .last = 9});
    rank("ann", {.now = 0, .last = 5});
    logIn();
    // Hands the activity straight to the logic, without a server reply. friendMaxCount becomes the
    // limit in "0/3".
    JsonDocument tower = JsonDocument::parse(R"({"activityType": 4, "status": 1, "friendMaxCount": 3})");
    tower.set("activityId", kTower).set("endTime", server().now() + 3600);
    cActivityLogic::getInstance()->ReceiveCurrentActivity(tower.root());

    openFromMenu("friendBtn");
    call("activityFriendService", "createAtivityFriend", {idOf("ann"), idOf("veteran"), kTower});
    receivePushes();
    EXPECT_EQ(badgeOn(waitForWidget("FriendList_Bottom_Active_Button")->renderer()), "1");
    tap("FriendList_Bottom_Active_Button");
    EXPECT_EQ(textOf("FriendList_TOP_Label"), "Event Allies");
    EXPECT_EQ(textOf("Friend_Label"), "0/3");
    tap(tab(eFriendTab::Received));
    EXPECT_EQ(textOf("activity_rankLabel"), "Last rank: 5");
    tapInCell("rightTextButton", "ann");

    tap(tab(eFriendTab::Search));
    EXPECT_FALSE(sees("Friend_SearchBG_Panel"));
    // Ann has just been accepted and is left out, so four of the five ordinary friends remain to
    // be invited, Rival first.
    EXPECT_THAT(textsOf("activity_rankLabel"),
                ElementsAre("Rank: 2", "Last rank: --", "Last rank: --", "Last rank: --"));
    saveCalmScreen("activity-friends");
    tapInCell("rightTextButton", "rival");
    EXPECT_EQ(call("activityFriendService", "getActivityFriendList", {idOf("rival"), kTower, 2}).size(), 1u);

    tap(tab(eFriendTab::Friends));
    EXPECT_EQ(textOf("Friend_Label"), "1/3");
    tapInCell("leftTextButton", "ann");
    EXPECT_THAT(actions(), IsEmpty()) << "though she is a friend for good as well";
    tap("PersonalInformation_TOP_Button");
    tap("FriendList_Bottom_Normal_Button");
    // The two lists are counted apart: three arranged friends plus Rival and Ann, whatever the
    // activity holds.
    EXPECT_EQ(textOf("Friend_Label"), "5/30");
}

TEST_F(Friends, APushWithoutANumberClearsTheCount) {
    logIn();
    receivePushes();
    // Starts from 1, because a count that was 0 already could not show that the push cleared it.
    ASSERT_EQ(cFriendLogic::GetInstance()->GetNormalFriendTipCount(), 1) << "the request that waited at login";
    server().push(idOf("veteran"), R"({"type": 8, "msg": {"count": "many"}})");
    receivePushes();
    EXPECT_EQ(cFriendLogic::GetInstance()->GetNormalFriendTipCount(), 0);
}

}  // namespace
