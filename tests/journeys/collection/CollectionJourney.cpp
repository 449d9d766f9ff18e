/*
 * Walks a player through the page that dismisses cards for gold and through the card catalogue,
 * checking the widgets against the client's model and the sandbox server's record. The two
 * fixtures differ in the page their open() leads to. Server data or a stored setting that a test
 * depends on is arranged before open(), so that the page meets it when it is built. Cards are
 * picked by kind with ownCard() and found on screen by the player's own card id with cellOf(). The
 * last test passes the pages by and works on cCardLogic and its stored text directly.
 */
#include "Classes/app/MainLogic.h"
#include "Classes/logic/cards/cCardLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/cIllustratedInfo.h"
#include "engine/io/UserDefaults.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tests/journeys/cards/OwnCards.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

namespace {

// Tests call open() themselves rather than getting it from a set-up step, which leaves room to
// change the server, the settings or the map state first.
class Dismissal : public Journey {
protected:
    void open() {
        logIn();
        tap("roleBtn");
        tap("Dismiss");
    }
};

class Catalogue : public Journey {
protected:
    void open() {
        logIn();
        tap("moreBtn");
        tap("cardmapBtn");
        wait(0.3f);
    }
    // The mark is an effect attached to the slot's renderer and not a widget, so sees() could not
    // find it and the effect manager is asked instead.
    bool isMarkedNew(const std::string& slot) {
        return GetMagicEffectManager()->IsHaveMagicOnNode(waitForWidget(slot)->virtualRenderer());
    }
};

TEST_F(Dismissal, ChosenCardsLeaveForTheGoldShown) {
    open();
    // Held by Ref because the boar's price and the bat's id are still read after both cards have
    // left the bag.
    const engine::Ref<stCard> boar = &ownCard(201), bat = &ownCard(301), kraken = &ownCard(403);
    const int gold = g_GetPlayerData()->gold;
    EXPECT_FALSE(sees(cellOf(*g_GetHeroCard())));
    EXPECT_FALSE(waitForWidget("SureButton")->isTouchEnabled());
    // A large sum is shown in whole ten-thousands, the rest cut off: 2,000,000 reads "200". The
    // next test shows that 30,000 is still written out in full.
    EXPECT_EQ(textOf("AllMoney"), std::to_string(gold / 10000));

    // The kraken is tapped last on purpose: the newest choice stands first in the row, at x 90,
    // and this card is what brings up the warning about precious cards.
    for (const stCard* card : {boar, bat, kraken}) tap(cellOf(*card));
    const std::string newest = "chosen" + std::to_string(kraken->playerCardId);
    EXPECT_EQ(waitForWidget(newest)->position().x, 90);
    saveScreen("dismiss");
    tap("SureButton");
    EXPECT_EQ(textOf("taInfo"), g_Text("dissmissPreciousTip"));
    saveScreen("dismiss-precious");
    tap("tbCancel");

    // Tapping a chosen card takes it back. With the kraken gone the plain question appears, and
    // the price is the sum for boar and bat alone.
    tap(newest);
    tap("SureButton");
    EXPECT_EQ(textOf("taInfo"), g_Text("dissmissTip"));
    EXPECT_EQ(textOf("lbCost"), std::to_string(boar->repair + bat->repair));
    tap("tbSure");

    const sandbox::Player veteran = server().player("veteran");
    EXPECT_EQ(veteran.gold, gold + boar->repair + bat->repair);
    EXPECT_EQ(g_GetPlayerData()->gold, veteran.gold);
    EXPECT_EQ(g_GetCardBag()->GetAllCard().size(), veteran.cards.size());
    EXPECT_EQ(veteran.findCard(bat->playerCardId), nullptr);
    EXPECT_FALSE(sees(cellOf(*bat)));
    EXPECT_TRUE(sees(cellOf(*kraken)));
    EXPECT_EQ(textOf("Money"), "0");
}

TEST_F(Dismissal, TheGoldShownFollowsAPresentThatArrivesWhileTheTabIsOpen) {
    server().arrange("veteran", [](sandbox::Player& player) { player.gold = 10'000; });
    open();
    EXPECT_EQ(textOf("AllMoney"), "10000");
    receiveGoldPresent(20'000);
    EXPECT_EQ(textOf("AllMoney"), "30000");
    saveScreen("dismissal-after-present");
}

TEST_F(Dismissal, ARefusalKeepsTheChoiceAndALongTouchDoesNotChoose) {
    open();
    const stCard& deployed = ownCard(433);
    const engine::Point spot = waitForWidget(cellOf(deployed))->worldCenter();
    // A touch held for 0.3 opens something to be closed instead of choosing the card, so the sum
    // to be gained stays "0".
    press(spot);
    wait(0.3f);
    release(spot);
    tap("closeBtn");
    EXPECT_EQ(textOf("Money"), "0");

    tap(cellOf(deployed));
    tap("SureButton");
    tap("tbSure");
    waitForText("out of your teams");
    EXPECT_TRUE(sees("chosen" + std::to_string(deployed.playerCardId)));
    EXPECT_EQ(g_GetPlayerData()->gold, server().player("veteran").gold);
}

TEST_F(Dismissal, TheTwentyFirstCardIsRefusedAndADamagedSortChoiceIgnored) {
    // 7 is no valid sort choice, and the page falls back to the first one. A choice is stored as
    // its number plus one, so choice4 becomes 5.
    engine::UserDefaults::instance().setInteger("disssort", 7);
    open();
    EXPECT_EQ(textOf("lbmfSort"), g_Text("cardsort0"));
    tap("txbtSort");
    tap("choice4");
    EXPECT_EQ(engine::UserDefaults::instance().integer("disssort"), 5);

    // Twenty cards fill the choice. The 21st tap brings the message, and the count of 20 shows
    // that it was not added.
    for (int position = 1; position <= 21; ++position) tap(cellOf(*g_GetCardBag()->GetCardByPos(position)));
    waitForText(g_Text("dissmissmax"));
    EXPECT_EQ(waitForWidget("AllDismiss")->children().size(), 20u);
}

TEST_F(Dismissal, CardsThatAreOutOnAMapAreMarkedAndNotListed) {
    logIn();
    // Puts the player on a map without playing there. It has to come before the Dismiss tab is
    // opened, since card 433, which could be chosen in the refusal test, must now be absent from
    // the list.
    cMapLogic::GetInstance()->DealLoginData(
        JsonDocument::object().set("mapId", 0x10201).set("openMapId", 0x10201).root());
    tap("roleBtn");
    saveScreen("cards-in-battle");
    tap("Dismiss");
    EXPECT_FALSE(sees(cellOf(ownCard(433))));
    EXPECT_FALSE(sees(cellOf(ownCard(203)))) << "a substitute";
    EXPECT_TRUE(sees(cellOf(ownCard(201))));
}

TEST_F(Catalogue, PagesTurnAndANewMarkShowsOnce) {
    // Everything inside counts as an earlier session, so the marks looked at after it depend on
    // what was remembered between the two.
    earlierVisit([&] {
        open();
        EXPECT_EQ(textOf("PageIndex"), "1/3");
        EXPECT_FALSE(sees("PrePage"));
        EXPECT_TRUE(isMarkedNew("AllCardPanel/slot1"));
        saveScreen("catalogue");

        tap("AllCardPanel/slot1");
        waitForText("Headlong Charge");
        saveScreen("catalogue-card");
        tap(ContentPoint{320, 480});
        EXPECT_EQ(screen::find<cIllustratedInfo>(), nullptr);
        EXPECT_FALSE(isMarkedNew("AllCardPanel/slot1"));

        tap("NextPage");
        wait(0.4f);
        // Page 1 became page 2 by the button; this swipe to the left makes it page 3, the last,
        // where the button for the next page goes away.
        drag(ContentPoint{480, 660}, ContentPoint{300, 660});
        wait(0.4f);
        EXPECT_EQ(textOf("PageIndex"), "3/3");
        EXPECT_EQ(screen::find<cIllustratedInfo>(), nullptr) << "a swipe over a card is no tap";
        EXPECT_FALSE(sees("NextPage"));
        saveScreen("catalogue-last");
        tap("btBack");
    });

    open();
    // Slot 2 was not opened during the earlier visit, yet it has no mark now: a card need not be
    // tapped for its mark to be used up.
    EXPECT_FALSE(isMarkedNew("AllCardPanel/slot2"));
}

TEST_F(Catalogue, AFilterStartsAtItsFirstPageAndUncollectedCardsStayShut) {
    server().arrange("veteran", [](sandbox::Player& player) { player.collected = {404}; });
    open();
    EXPECT_THAT(textOf("AllCards"), testing::StartsWith("1/"));
    // Leaves the first page before filtering, so that the "0" in the request proves the page count
    // starts again and is not carried over.
    tap("NextPage");
    wait(0.4f);
    tap("SelectAllBtn");
    tap("choice5");
    EXPECT_THAT(lastRequest("getPictureByQualityIdPage"), testing::ElementsAre("5", "0"));
    EXPECT_EQ(textOf("PageIndex"), "1/1");
    EXPECT_FALSE(waitForWidget("AllCardPanel2/slot1")->isTouchEnabled());
    EXPECT_TRUE(waitForWidget("AllCardPanel2/slot2")->isTouchEnabled());
    EXPECT_FALSE(sees("AllCardPanel2/slot12"));
    saveScreen("catalogue-filtered");
}

TEST_F(Catalogue, SeenCardsAreReadOnlyForAPlayerAndADamagedListIsWrittenAnew) {
    logIn();
    cCardLogic& logic = *cCardLogic::GetInstance();
    logic.AddToLocalIllustrateData(404);
    // Without a valid player the list cannot be read, and a failed read of this kind must leave
    // the cards in memory alone.
    MainLogic::getInstance()->SetPlayerValid(false);
    EXPECT_FALSE(logic.ReadLocalIllustrateData());
    EXPECT_FALSE(logic.IsNewIllustrate(404)) << "with no player nothing is forgotten";
    MainLogic::getInstance()->SetPlayerValid(true);

    const std::string key = "IllustrateData_" + std::to_string(g_GetPlayerId());
    // "null" is valid JSON but no list. Reading it fails and, unlike the case above, empties the
    // memory, so card 404 counts as new again.
    engine::UserDefaults::instance().setText(key, "null");
    EXPECT_FALSE(logic.ReadLocalIllustrateData());
    EXPECT_TRUE(logic.IsNewIllustrate(404));
    logic.SaveLocalIllustrateData();
    EXPECT_EQ(engine::UserDefaults::instance().text(key), "[]") << "the change not yet saved is saved over it";
}

}  // namespace
