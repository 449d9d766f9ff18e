/*
 * Takes one veteran from the hub to the adventure's team choice, and from there to the summoning
 * screens and to refining, then goes to refining again from the map. The cards and the unlocked
 * scene are arranged on the server before the login, which brings them to the client. Two values
 * are noted early and compared later: the number of nodes on screen, and whether a card in action
 * could be chosen as the main one.
 */
#include "Classes/view/common/cLoadFullScreenNode.h"
#include "Classes/view/summon/ContractLayer.h"
#include "Classes/view/summon/ContractPage.h"
#include "sandbox/services/MapService.h"
#include "tests/journeys/growth/GrowthJourney.h"

namespace {

using GrowthOnAnAdventure = GrowthJourney;

constexpr int kThirdScene = 0x010201;
/// The panels of the hub's carousel, which turns under the screens over it.
constexpr char kCarousel[] = "HeroPanel";

TEST_F(GrowthOnAnAdventure, TheTeamChoiceAndTheMapLeadHereAndCardsInActionAreSpared) {
    const int main = give(kBear);
    const int fighter = veteran().team(1).slots[0].card;
    server().arrange("veteran",
                     [](sandbox::Game& game, sandbox::Player& player) { unlockScene(game, player, kThirdScene); });
    logIn();
    tap("adventureBtn");
    tap("enter_Button");

    // Counted once the requests are answered: a request on its way shows the loading overlay, which is no leftover.
    settle();
    // The carousel is left out of the count because it keeps turning, so its own nodes say nothing
    // about leftovers.
    const size_t nodes = screen::countOutside(kCarousel);
    tap("askforgod");
    waitForWidget("cellPanel_1");
    saveScreen("summon-stand-alone");
    tap("cellPanel_1");
    tap("closeBtn");
    tap("returnBtn");
    EXPECT_FALSE(screen::find<ContractPage>());
    tap("askforgod");
    waitForWidget("cellPanel_1");
    tap("returnBtn");
    EXPECT_FALSE(screen::find<ContractLayer>());
    settle();
    EXPECT_EQ(screen::countOutside(kCarousel), nodes) << "the visits leave nothing behind";
    tap("refine");
    EXPECT_FALSE(sees("deloyment"));
    tap("BackBt");

    tap("adventure");
    waitFor([] { return sees("gestinyBtn") && !screen::find<cLoadFullScreenNode>(); }, "the walking map");
    wait(2);
    tap("gestinyBtn");
    EXPECT_EQ(textOf("everytime_reward_num_Label"), "10");
    EXPECT_EQ(textOf("first_reward_num_Label"), "25");
    saveScreen("destiny-on-map");
    tap("homeButton");

    tap("FightMap_Home_Button");
    tap("sacrificeBtn");
    EXPECT_TRUE(sees(cell(fighter) + "/deloyment"));
    saveScreen("refining-in-action");
    // Noted before a main card is chosen, since the choice blocks the fighter's cell. Letting the
    // main card go must bring back this same value, whatever it was.
    const bool fighterCouldBeMain = screen::widget(cell(fighter))->isTouchEnabled();
    tap(cell(main));
    EXPECT_FALSE(screen::widget(cell(fighter))->isTouchEnabled());
    tap("txbtSort");
    tap("choice2");
    EXPECT_FALSE(screen::widget(cell(fighter))->isTouchEnabled()) << "nor after a new order";
    // A second tap on the chosen main card lets it go, and the tap after the check chooses it
    // again.
    tap(cell(main));
    EXPECT_EQ(screen::widget(cell(fighter))->isTouchEnabled(), fighterCouldBeMain);
    tap(cell(main));
    switchTo("MenuBt_Compose");
    // Refining shows the fighter's cell but blocks it, while the fusion screen leaves the cell
    // out.
    EXPECT_FALSE(sees(cell(fighter)));
}

}  // namespace
