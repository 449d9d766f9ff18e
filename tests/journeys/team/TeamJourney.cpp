/*
 * Drives the team screens by touch and compares the slots on screen with the team that the sandbox
 * server has stored. Edits stay in the editor until the player leaves it or opens the team list,
 * which is when a changed team is sent. The tests therefore look at the server's copy or its
 * request log after one of these two steps. Some tests change only the client's data, to show that
 * a refusal is made before a request goes out.
 */
#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Texts.h"
#include "Classes/view/team/ChangeRoleLayer.h"
#include "Classes/view/team/MakeDeploymentLayer.h"
#include "Classes/view/team/SelectDeploymentLayer.h"
#include "tests/support/journey/Journey.h"

namespace {

constexpr int kSecondTeam = 2;
constexpr int kScene = 0x10201;

class Teams : public Journey {
protected:
    /// The more menu edits the team after the main one.
    void openEditor() {
        tap("moreBtn");
        tap("troopBtn");
        waitForWidget("deployPanel");
        wait(0.5f);
    }

    // A negative tag counts as no card, so an empty slot reads as 0.
    int cardIn(const std::string& slot) { return std::max(0, waitForWidget(slot)->tag()); }

    /// A card is picked up by holding it a quarter of a second, then carried.
    void dragSlot(const std::string& from, engine::Point to) {
        const engine::Point start = waitForWidget(from)->worldCenter();
        press(start);
        // The card is lifted only by this pause; a finger that moves off at once leaves it in its
        // slot.
        wait(0.25f);
        constexpr int kMoves = 10;
        for (int i = 1; i <= kMoves; ++i) {
            // The cast keeps the division from rounding down to 0 until the last move. For a path
            // of 100 points, the third move stands at 30.
            moveTo(start + (to - start) * (static_cast<float>(i) / kMoves));
            step();
        }
        release(to);
        wait(0.3f);
    }

    sandbox::Team savedTeam() { return server().player("veteran").team(kSecondTeam); }
};

TEST_F(Teams, ThePlayerFillsATeamRearrangesItAndSavesIt) {
    logIn();
    openEditor();
    EXPECT_EQ(textOf("teamName"), "Team B");
    tap("auto");
    tap("tbSure");
    const int hero = g_GetHeroCard()->playerCardId;
    EXPECT_EQ(cardIn("item0_0"), hero);
    for (const auto& card : g_GetCardBag()->GetAllCard()) {
        // No card but the hero may sort before the one in the first slot after the hero's, so the
        // automatic choice must have taken the best by this order.
        EXPECT_FALSE(!card->isHero && CardSortFunc(card, g_GetCardBag()->GetCardByID(cardIn("item1_0"))));
    }

    // Empties the substitute's place, so that the drag below moves a card into a free slot instead
    // of swapping two.
    tap("item4_1");
    saveScreen("team-card-detail");
    tap("removeBtn");
    const int moved = cardIn("item1_0");
    const engine::Point oldPlace = screen::widget("item1_0")->worldCenter();
    dragSlot("item1_0", screen::widget("item4_1")->worldCenter());
    EXPECT_EQ(cardIn("item4_1"), moved);
    EXPECT_EQ(cardIn("item1_0"), 0);
    // The card has changed slots, but the widget that was dragged must be back at its own place.
    EXPECT_EQ(screen::widget("item1_0")->worldCenter(), oldPlace);
    drag(screen::widget("item4_1")->worldCenter(), oldPlace);
    wait(0.3f);
    EXPECT_EQ(cardIn("item4_1"), moved) << "a finger that slides at once carries no card";

    const engine::Point heroPlace = screen::widget("item0_0")->worldCenter();
    dragSlot("item0_0", {320, 700});
    EXPECT_EQ(screen::widget("item0_0")->worldCenter(), heroPlace) << "a drop on no slot returns the card";
    tap("goNext");
    wait(1);
    EXPECT_EQ(textOf("formationName"), "Spearhead");
    saveScreen("team-editor");

    // The last card of the bag must not be in the team already, or the list would not offer it.
    const int spare = g_GetCardBag()->GetAllCard().back()->playerCardId;
    tap("item1_0");
    EXPECT_FALSE(sees("card" + std::to_string(hero))) << "cards of this team are not offered";
    saveScreen("team-card-list");
    tap("card" + std::to_string(spare));
    tap("home");

    EXPECT_FALSE(sees("deployPanel"));
    const sandbox::Team team = savedTeam();
    EXPECT_EQ(team.formation, 2);
    EXPECT_EQ(team.slots[0].card, hero);
    EXPECT_EQ(team.slots[1].card, spare);
    // On screen `item4_1` is the substitute of slot 4, while `item1_0` is the card of slot 1
    // itself.
    EXPECT_EQ(team.slots[4].substitute, moved);
}

TEST_F(Teams, OnlyAChangedTeamWithTheHeroIsSaved) {
    server().arrange("veteran",
                     [](sandbox::Player& player) { player.team(kSecondTeam) = {.formation = 2, .slots = {}}; });
    logIn();
    openEditor();
    // Nothing has been changed yet, so even a team without the hero can be left without a message.
    tap("home");
    EXPECT_FALSE(sees("deployPanel"));

    openEditor();
    // Steps from formation 2 back to 1, which makes the team a changed one.
    tap("goLast");
    tap("home");
    waitForText(g_Text("messagebox_deployment_no_hero"));
    tap("tbSure");
    EXPECT_TRUE(sees("deployPanel"));
    EXPECT_TRUE(server().requests("savePlayerTeam").empty());
    tap("queue");
    waitForText(g_Text("messagebox_deployment_no_hero"));
    tap("tbSure");
    EXPECT_TRUE(sees("chooseGroupPop")) << "the list opens though the save was refused";
    tapText("Team C");
    EXPECT_EQ(textOf("teamName"), "Team B") << "but a team without the hero cannot be left";
    tap(engine::Point{320, 60});
    EXPECT_FALSE(sees("chooseGroupPop"));

    tap("auto");
    tap("tbSure");
    tap("queue");
    EXPECT_EQ(savedTeam().formation, 1) << "opening the list saves";
    saveScreen("team-list");
    tapText("Team C");
    EXPECT_EQ(textOf("teamName"), "Team C");
}

TEST_F(Teams, AnEditorOpenedBeforeTheTeamsHaveArrivedFillsInWhenTheyDo) {
    logIn();
    // Takes the teams away from the client after the login, so that the editor opens with nothing
    // to show.
    DeploymentLogic::getInstance()->cleanAllItem();
    g_AddToRunningScene(MakeDeploymentLayer::create(0));
    settle();
    const sandbox::Team team = server().player("veteran").team(1);
    EXPECT_EQ(cardIn("item2_0"), team.slots[2].card);
    EXPECT_EQ(textOf("formationName"), DeploymentLogic::getInstance()->getFormationById(team.formation)->name);
}

TEST_F(Teams, FormationsAreUnlockedWithExactlyTheirPrice) {
    server().arrange("veteran", [](sandbox::Player& player) {
        player.formations = {1, 2};
        player.money = 300;
    });
    logIn();
    g_AddToRunningScene(SelectDeploymentLayer::create(kScene));
    wait(0.3f);
    saveScreen("team-choice");

    // Only the client's purse is one gem short; the server still holds 300. An empty request log
    // thus shows that the client refused by itself.
    g_GetPlayerData()->money = 299;
    tap("formationlvup");
    tap("tbSure");
    waitForText(g_Text("messagebox_formation_lvup_no_money"));
    tap("tbSure");
    EXPECT_TRUE(server().requests("openAllFormation").empty());

    g_GetPlayerData()->money = 300;
    tap("formationlvup");
    tap("tbSure");
    waitForText(g_Text("messagebox_formation_lvup_succ"));
    EXPECT_EQ(g_GetPlayerData()->money, 0);
    EXPECT_EQ(server().player("veteran").money, 0);
    EXPECT_EQ(DeploymentLogic::getInstance()->getFormations().size(), 5u);
    EXPECT_FALSE(screen::widget("formationlvup")->isTouchEnabled());
}

TEST_F(Teams, TheTeamEditedLastSetsOffAndIsThenLocked) {
    logIn();
    g_AddToRunningScene(SelectDeploymentLayer::create(kScene));
    tap("chooseGroup");
    tapText("Team B");
    tap("formation");
    tap("auto");
    tap("tbSure");
    // Opening the list saves Team B, so that Team C is the one edited last.
    tap("queue");
    tapText("Team C");
    tap("auto");
    tap("tbSure");
    tap("goNext");
    tap("home");
    EXPECT_EQ(textOf("groupName"), "Team C");
    saveScreen("team-choice-spearhead");
    tap("adventure");
    // Teams are numbered from 1 here, so 3 is Team C.
    EXPECT_EQ(server().player("veteran").mainTeam, 3);

    tap("FightMap_Home_Button");
    openEditor();
    tap("queue");
    tapText("Team C" + g_Text("deployment_inAction"));
    waitForText(g_Text("messagebox_deployment_inAction"));
    // The editor opens on the team after the main one, which wraps round from Team C to Team A,
    // and the refused choice leaves it there.
    EXPECT_EQ(textOf("teamName"), "Team A");
}

TEST_F(Teams, AFallenSubstituteCannotBeSwappedIn) {
    logIn();
    const auto& items = DeploymentLogic::getInstance()->getMainDeployment()->items;
    // Finds the first place with a substitute; the main team must have one for this test.
    const DeploymentItem item = *std::ranges::find_if(items, [](const DeploymentItem& each) { return each.sid > 0; });
    // Only the client's card falls, so the missing request shows that the client itself stops the
    // swap.
    g_GetCardBag()->GetCardByID(item.sid)->hp = 0;
    g_AddToRunningScene(ChangeRoleLayer::create(item.x));
    tap("rolePanel1/setRole");
    EXPECT_FALSE(sees("rolePanel1"));
    EXPECT_TRUE(server().requests("updateBattleFormation").empty());
}

}  // namespace
