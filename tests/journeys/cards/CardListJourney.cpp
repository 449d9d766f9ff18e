/*
 * Plays through the card grid, the details page, the chooser, the exchange of pieces and the
 * editing of teams, by taps or by direct calls to the logic singletons. Each test logs in first,
 * then compares what the screen or the client's model holds with the sandbox server's record of
 * the player or with the requests it received. Anything the server should hold at login has to be
 * arranged before logIn, and settle has to run before the outcome of a direct request is read.
 */
#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/cards/cCardLogic.h"
#include "Classes/logic/cards/cExchangeLogic.h"
#include "Classes/logic/cards/cFightCapacity.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/cMyCardShow.h"
#include "tests/journeys/cards/OwnCards.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

namespace {

using testing::ElementsAre;
using Teams = Journey;

class Cards : public Journey {
protected:
    /// The cards in the grid, in reading order.
    std::vector<stCard*> cardsShown() {
        // A copy is sorted, so the widget's own children keep their order.
        engine::Widget::Children cells = waitForWidget("AllCardScrollView")->children();
        // Positions grow upwards, so the negated y puts the top row first, and x then orders the
        // cells within a row.
        std::ranges::sort(cells, {}, [](auto& cell) { return std::pair(-cell->position().y, cell->position().x); });
        std::vector<stCard*> cards;
        // The tag of a cell is the playerCardId of its card.
        for (const auto& cell : cells) cards.push_back(g_GetCardBag()->GetCardByID(cell->tag()));
        return cards;
    }

    // The order comes from the grid as last laid out, but the levels are read from the bag at the
    // time of the call. A level changed behind the grid's back therefore shows up here as a break
    // in the order.
    std::vector<int> levelsShown() {
        std::vector<int> levels;
        for (const stCard* card : cardsShown()) levels.push_back(card->level);
        return levels;
    }

    void chooseLowestLevelFirst() {
        tap("SoreButton");
        tap("choice1");
    }
};

TEST_F(Cards, TheGridKeepsItsSortChoiceOverARestart) {
    // The first visit makes the choice, and the login after it starts over, so only a stored
    // choice can still be in force there.
    earlierVisit([&] {
        logIn();
        tap("roleBtn");
        EXPECT_EQ(levelsShown().size(), server().player("veteran").cards.size());
        // Makes sure that the cards are not in level order to begin with, or the sorted checks
        // below would prove nothing.
        EXPECT_FALSE(std::ranges::is_sorted(levelsShown()));
        saveScreen("card-grid");

        tap("SoreButton");
        saveScreen("card-sort");
        // A touch outside the sort menu closes it, and must not also open a card lying beneath.
        tap(ContentPoint{320, 700});
        EXPECT_FALSE(sees("AllConfigs"));
        EXPECT_FALSE(sees("cardDetailPagePanel")) << "the closing touch goes no further";
        chooseLowestLevelFirst();
        EXPECT_TRUE(std::ranges::is_sorted(levelsShown()));
    });

    logIn();
    tap("roleBtn");
    EXPECT_EQ(textOf("lbmfSort"), "Lowest level");
    EXPECT_TRUE(std::ranges::is_sorted(levelsShown()));

    // The grid does not see these levels change until it sorts again.
    cardsShown().front()->level = 900;
    // The front card now has level 900 but still stands first. The choice is the one already in
    // force from storage, yet making it here has to sort again and move that card back.
    chooseLowestLevelFirst();
    EXPECT_TRUE(std::ranges::is_sorted(levelsShown())) << "the stored choice was not made in this page";
    saveScreen("card-grid-sorted-again");
    cardsShown().front()->level = 901;
    chooseLowestLevelFirst();
    // This time the same choice was made in this page just before, so it does nothing and the card
    // with level 901 stays in front.
    EXPECT_FALSE(std::ranges::is_sorted(levelsShown())) << "the choice made last is not made again";
}

TEST_F(Cards, ATapOpensTheDetailsAndFetchesThemOnce) {
    logIn();
    tap("roleBtn");
    const stCard& tiger = ownCard(433);
    tap(cellOf(tiger));
    EXPECT_EQ(textOf("label_name"), "Storm Tiger");
    // The strength on the page includes the bonus from fates.
    EXPECT_EQ(textOf("lAtlas_strengh"), std::to_string(tiger.atk + tiger.fateAtk));
    EXPECT_EQ(textOf("skillName"), "Thunderclap");
    EXPECT_TRUE(sees("fateName"));
    wait(0.5f);
    saveScreen("card-detail");

    const engine::Point help = waitForWidget("helpBtn")->worldCenter();
    // Press and release are separate because the tip is shown only while the finger is down.
    press(help);
    EXPECT_TRUE(sees("tipImg"));
    saveScreen("card-detail-help");
    release(help);
    EXPECT_FALSE(sees("tipImg"));

    press(ContentPoint{320, 200});
    // While the finger drags, the confirm button is hidden. The tap after the release needs it to
    // be back.
    moveTo(ContentPoint{320, 260});
    EXPECT_FALSE(sees("confirmBtn"));
    release(ContentPoint{320, 260});
    tap("confirmBtn");

    // The count is taken after the first visit to the card, so opening the same card again must
    // add no request.
    const size_t fetches = server().requests("getMyCardInfo").size();
    tap(cellOf(tiger));
    EXPECT_EQ(server().requests("getMyCardInfo").size(), fetches);
    tap("closeBtn");

    tap(cellOf(*g_GetHeroCard()));
    auto* page = waitForNode<CardDetailPage>();
    page->ShowHpIncrease(1234);
    page->ShowAttackIncrease(-3);
    page->ShowAngileIncrease(0);
    // A negative change brings its own sign, and zero is written with a plus.
    EXPECT_EQ(textOf("lbStrenghAdd") + textOf("lbSpeedAdd"), "(-3)(+0)");
    saveScreen("card-detail-changes");
}

TEST_F(Cards, AFateIsColouredByHowNearItIs) {
    logIn();
    // A copy, so that replacing the skills and fates leaves the hero's card in the bag as it was.
    const auto card = engine::make<stCard>(*g_GetHeroCard());
    card->skills.clear();
    // The last number is the state that picks the colour: 1 for active, 0 for a partner in the bag
    // and -1 for one not yet found.
    card->fates = {{1, "Active", "Both fight side by side.", 1},
                   {2, "Waiting", "The partner is in the bag.", 0},
                   {3, "Lacking", "The partner has yet to be found.", -1}};
    show(CardDetailPage::create(card));

    const auto names = screen::widgets("fateName");
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1]->color(), (engine::Color3{205, 205, 205}));
    EXPECT_EQ(names[2]->color(), (engine::Color3{3, 30, 44}));
    // Three fates are listed, but only one of them gets this background.
    EXPECT_EQ(screen::widgets("wenziBg").size(), 1u);
    wait(0.5f);
    saveScreen("card-detail-fates");
}

TEST_F(Cards, TheChooserHandsATapToItsListener) {
    logIn();
    int chosen = 0;
    auto* chooser = show(cMyCardShow::create(eMyCardShowFrom::StandAlone));
    chooser->LoadCards(g_GetCardBag()->GetAllCard());
    // With a listener set, the tap reports the tag of the card and opens no details page.
    chooser->addItemClickEventListener([&](engine::Widget* card) { chosen = card->tag(); });
    tap(cellOf(ownCard(902)));
    EXPECT_EQ(chosen, ownCard(902).playerCardId);
    EXPECT_FALSE(sees("cardDetailPagePanel"));
    saveScreen("card-chooser");
    tap("btGoHome");
    EXPECT_FALSE(sees("AllCardScrollView"));
}

TEST_F(Cards, AFullSetOfPiecesBecomesItsCard) {
    // There are enough pieces of 434 for a card but not of 403. The server has to hold them before
    // the login that delivers them.
    server().arrange("veteran", [](sandbox::Player& player) { player.pieces = {{403, 7}, {434, 60}}; });
    logIn();
    tap("roleBtn");
    tap("Flagment");
    const auto buttons = screen::widgets("tbExchange");
    ASSERT_EQ(buttons.size(), 2u);
    // The card that can be exchanged comes first although 403 is the lower id, so the second
    // button is the disabled one. The logic refuses 403 on its own as well, without relying on the
    // button.
    EXPECT_FALSE(buttons[1]->isTouchEnabled());
    EXPECT_FALSE(cExchangeLogic::GetInstance()->RequestCardExchange(403));
    saveScreen("card-pieces");

    tap(screen::widgets("ivCardIcon")[0]);
    EXPECT_EQ(textOf("label_name"), "Sunmane Lion");
    tap("closeBtn");

    tap(buttons[0]);
    const sandbox::Player veteran = server().player("veteran");
    // The price is not written here: the count only has to fall, and the client has to agree with
    // the server on what is left.
    EXPECT_LT(veteran.pieces.at(434), 60);
    EXPECT_EQ(cExchangeLogic::GetInstance()->GetCardPieceByPieceId(434)->num, veteran.pieces.at(434));
    EXPECT_EQ(g_GetCardBag()->GetAllCard().size(), veteran.cards.size());
}

TEST_F(Cards, PropPiecesAreExchangedOnlyWhenThereAreEnough) {
    logIn();
    settle();
    // The result tells at once whether the exchange was accepted for sending: prop 41 is refused
    // here, prop 40 goes through.
    EXPECT_FALSE(cExchangeLogic::GetInstance()->RequestTreasureExchange(41));
    EXPECT_TRUE(cExchangeLogic::GetInstance()->RequestTreasureExchange(40));
    settle();
    const sandbox::Player veteran = server().player("veteran");
    EXPECT_EQ(veteran.propCount(40), 7);
    // Going through all props of the player checks both what was spent and what was gained.
    for (const auto& [prop, count] : veteran.props) EXPECT_EQ(g_GetBackpack()->countOf(prop), count) << prop;
}

TEST_F(Cards, WithoutPiecesTheTabSaysSo) {
    logIn("rival");
    tap("roleBtn");
    tap("Flagment");
    waitForText("no card pieces");
    saveScreen("card-pieces-empty");
}

TEST_F(Cards, ListenersHearOfDetailsButNotOfRefusals) {
    struct Listener : iCallBackCard {
        void onCardDetailInfo(int, int playerCardId) override { heard.push_back(playerCardId); }
        std::vector<int> heard;
    } listener;
    logIn();
    cCardLogic::GetInstance()->AddCardBackCard(&listener);
    const stCard& boar = ownCard(201);
    // This id belongs to no card of the player, so the server refuses it. Only the second request
    // may reach the listener.
    cCardLogic::GetInstance()->RequestCardDetailInfo(g_GetPlayerId(), 987654);
    cCardLogic::GetInstance()->RequestCardDetailInfo(g_GetPlayerId(), boar.playerCardId);
    settle();
    EXPECT_THAT(listener.heard, ElementsAre(boar.playerCardId));
    EXPECT_EQ(boar.detail, CardDetail::Full);
}

TEST_F(Teams, OnlyTheLatestFlushIsCalledBack) {
    logIn();
    // Starts from zero, so that a positive value at the end must come from the flush.
    GameData::getInstance()->SetFightCapacity(0);
    std::string called;
    FlushFight([&] { called += "first"; });
    // Asked for before the first flush is answered, so its callback takes the place of the first.
    FlushFight([&] { called += "second"; });
    settle();
    EXPECT_EQ(called, "second");
    EXPECT_GT(GameData::getInstance()->GetFightCapacity(), 0u);
}

TEST_F(Teams, EditsReachTheServer) {
    logIn();
    DeploymentLogic& logic = *DeploymentLogic::getInstance();
    Deployment& team = *logic.getMainDeployment();
    EXPECT_TRUE(logic.IsHaveReplaceCard());
    EXPECT_EQ(logic.getDeploymentByIdx(3), nullptr);
    // The column of a slot that has a substitute; the player's team must have one, since the
    // result is dereferenced unchecked. The same number then indexes both the client's items and
    // the server's slots.
    const int column = std::ranges::find_if(team.items, [](const DeploymentItem& item) { return item.sid > 0; })->x;
    // Asks the server anew at each call and returns a copy of the slot, so it can be used before
    // and after an edit.
    const auto stored = [&] { return server().player("veteran").team(team.teamId).slots.at(column); };

    int notified = 0;
    g_Listen(NotificationId::DeploymentChanged, [&] { ++notified; });
    const int substitute = team.items[column].sid;
    logic.exchangeItemCard(column);
    // Column 5 has nothing to exchange: no second notification may follow.
    logic.exchangeItemCard(5);
    settle();
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(stored().card, substitute);

    // The team is changed in place in the client's model and then saved as a whole.
    team.items[column].sid = 0;
    logic.saveDeploymentData(&team);
    settle();
    EXPECT_EQ(stored().substitute, 0);
    EXPECT_EQ(g_GetCardBag()->GetCardByID(substitute)->detail, CardDetail::Full)
        << "the reply refills the team's cards";

    int told = 0;
    const size_t loads = server().requests("getPlayerFormationAndDeployment").size();
    logic.updateFormation([&] { ++told; });
    settle();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(server().requests("getPlayerFormationAndDeployment").size(), loads + 1);
    EXPECT_EQ(logic.getFormations().size(), server().player("veteran").formations.size());
}

TEST_F(Teams, SettingOffSendsOnlyTheOccupiedCellsOfTheFormation) {
    logIn();
    DeploymentLogic& logic = *DeploymentLogic::getInstance();
    // Formation 9 has cells only at x 0 and 1. Slot 0 is empty and slot 4 lies outside the
    // formation, so just slot 1 is left to send. It has a substitute and no card, which still
    // counts as occupied, and it takes its y of 2 from the formation.
    logic.handleDeploymentData(JsonDocument::parse(R"({"tid": 2,
        "formation": [{"fid": 9, "pos": [{"x": 0, "y": 1}, {"x": 1, "y": 2}]}],
        "team": [{}, {"teamId": 2, "formationId": 9, "deployment": [
            {"x": 0, "cid": 0, "sid": 0}, {"x": 1, "cid": 0, "sid": 7}, {"x": 4, "cid": 8, "sid": 0}]}, {}]})")
                                   .root());
    logic.saveMainDeployment(logic.getMainDeployment());
    settle();
    EXPECT_THAT(lastRequest("savePlayerFormationPos"),
                ElementsAre(std::to_string(g_GetPlayerId()), "2", "9", R"([{"x":1,"y":2,"cid":0,"sid":7}])"));
}

}  // namespace
