/*
 * Moves the hero over the adventure map by tapping what a player would tap. After each step it
 * waits until the loading page is gone or the hero stands still. playUntil() ties this together:
 * it first answers whatever is open on the screen and walks on only when nothing was waiting and
 * no battle is running.
 */
#include "tests/journeys/map/MapJourney.h"

#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/view/battle/BattleLayer.h"
#include "Classes/view/common/cLoadFullScreenNode.h"
#include "Classes/view/talk/cTalkLayer.h"
#include "tests/support/journey/ContentPoint.h"

namespace {

// The order decides: a dialogue comes first, then the first listed button that accepts touches,
// then a battle's visible start. An empty result means that nothing waits for a tap.
std::optional<engine::Point> awaitedTap() {
    if (screen::find<cTalkLayer>()) return ContentPoint{320, 300};
    for (const char* name : {"Middle_Sure_TextBtn", "CardsObtain_Intermediate_B_TextButton", "btnCancel", "btnSkip",
                             "ReplicaTrophy_Intermediate_TextButton", "SteppedBox_Intermediate_TextButton",
                             "CardsGet_Intermediate_TextButton", "confirmBtn", "confirm_Button", "skipButton"}) {
        const engine::Widget* button = screen::widget(name);
        if (button && button->isTouchEnabled()) return button->worldCenter();
    }
    const BattleLayer* battle = screen::find<BattleLayer>();
    // Each lookup passes a null on to the next, so a battle without its menu simply counts as
    // having no start button.
    const engine::Node* menu = battle ? battle->childByTag(BattleLayer::kMenuTag) : nullptr;
    const engine::Node* start = menu ? menu->childByTag(BattleLayer::kStartTag) : nullptr;
    if (start && start->isVisible()) return start->worldBoundingBox().center();
    return std::nullopt;
}

}  // namespace

bool MapJourney::canWalk() {
    return (sees(kWalk) || sees(kThisWay)) && !map().IsMoving() && !map().IsEnd() &&
           cRewardLogic::GetInstance()->IsEnd() && !engine::Director::instance().isChangingScene();
}

void MapJourney::arrangeTraveller(int scene, int level) {
    server().arrange("ann", [=](sandbox::Game& game, sandbox::Player& player) {
        skipGuide(game, player);
        unlockScene(game, player, scene);
        player.hero().level = level;
    });
}

void MapJourney::setOff() {
    tap("adventureBtn");
    tap("enter_Button");
    tap("adventure");
    waitForGround();
}

void MapJourney::waitForGround() {
    // The floor panel alone is not enough, as the loading page may still lie over it.
    waitFor([] { return sees("FightMap_FloorPanel") && !screen::find<cLoadFullScreenNode>(); }, "the walking map");
    settle();
    wait(2);
}

void MapJourney::waitForHalt() {
    waitFor([] { return !map().IsMoving(); }, "the hero to halt");
    settle();
}

void MapJourney::walk() {
    tap(kWalk);
    waitForHalt();
}

void MapJourney::playUntil(const std::function<bool()>& done, const std::string& what) {
    constexpr int kMostMoves = 600;
    for (int move = 0; !done(); ++move) {
        // At half a second a move, this gives up after at least 300 seconds of game time, so a
        // condition that is never met fails by name.
        if (move == kMostMoves) fail("never reached " + what);
        if (!answerScreen() && !screen::find<BattleLayer>() && canWalk()) tap(sees(kWalk) ? kWalk : kThisWay);
        wait(0.5f);
    }
}

bool MapJourney::answerScreen() {
    const auto target = awaitedTap();
    if (target) tap(*target);
    return target.has_value();
}
