// Walking a scene: stops, forks, dialogues, battles, the HUD, and what goes wrong on the way.

#include <algorithm>

#include "Classes/logic/talk/cTalkLogic.h"
#include "Classes/util/Texts.h"
#include "Classes/view/battle/BattleField.h"
#include "Classes/view/battle/BattleLayer.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/goods/ItemLayer.h"
#include "Classes/view/goods/UseGoodsLayer.h"
#include "Classes/view/map/cMapArrowNode.h"
#include "Classes/view/map/cMapMiniNode.h"
#include "Classes/view/map/cMapObjectNode.h"
#include "Classes/view/reward/cRewardLayer.h"
#include "Classes/view/scene/cMainScene.h"
#include "Classes/view/scene/cMapScene.h"
#include "Classes/view/talk/cTalkLayer.h"
#include "Classes/view/team/ChangeRoleLayer.h"
#include "common/text/StringFormat.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "sandbox/domain/Accounts.h"
#include "sandbox/domain/Cards.h"
#include "tests/journeys/map/MapJourney.h"
#include "tests/support/journey/ContentPoint.h"

using engine::Point;

namespace {

/// Gold, then a fork: right to a battle and a red box, down to a chest and a gold box.
constexpr int kButtercupFields = 0x10201;
/// Begins with a battle.
constexpr int kMillPond = 0x10202;
// The prop whose count in the client's backpack is checked against the server's own record.
constexpr int kHerb = 20;

// Drives the client through taps and then compares what it shows with the state of the server. The
// helpers below assume a map that is already open, so enter or an equivalent login and setOff
// comes first.
class Walking : public MapJourney {
protected:
    // The server's state is arranged before the login and setOff comes last. Tests that need
    // further changes before the login, such as low stamina, call the steps themselves instead.
    void enter(int scene, int level = 9) {
        arrangeTraveller(scene, level);
        logIn("ann");
        setOff();
    }

    // Two walks: the first ends on the gold, the second at the fork.
    void walkToFork() {
        enter(kButtercupFields);
        walk();
        walk();
    }

    // Needs the arrow for dir to be on show, thus a hero at a fork. Returns only once the hop is
    // over, so the caller may read the new position at once.
    void takeArrow(eRouteDir dir) {
        tap(screen::find<cMapArrowNode>()->arrow(dir));
        waitForHalt();
    }

    // The hero is not counted: the number is 0 on a cleared map even though he stands on it.
    static size_t enemies() { return map().objects().objects(eObjectType::Role).size(); }

    /// Whatever stands further up the ground, figure or tuft, is drawn before what stands in front of it.
    static void expectDrawnFromBackToFront() {
        const auto& standing = screen::find<cMapObjectNode>()->standing().children();
        // The figures are the enemies, the treasures and one more for the hero. With 2 enemies and
        // 3 treasures that makes 6, so a seventh child has to be grass.
        const size_t figures = enemies() + map().objects().objects(eObjectType::Treasure).size() + 1;
        EXPECT_GT(standing.size(), figures) << "no tufts among the figures";
        for (const auto& back : standing) {
            for (const auto& front : standing) {
                // The pairs run in both orders, so it is enough to look at those where back has
                // the lower z-order; equal z-orders are skipped. A node with z-order 3 at y 200
                // and one with z-order 5 at y 150 pass, while equal y with different z-orders
                // fails.
                if (back->zOrder() < front->zOrder()) EXPECT_GT(back->position().y, front->position().y);
            }
        }
    }
    static bool atHub() { return dynamic_cast<cMainScene*>(scene()) != nullptr; }
    // Uses arrange purely to read: the callback changes nothing and hands its result out through
    // the captured variable. The answer is the server's view, which the client's openMap() need
    // not share.
    int openScene() {
        int scene = 0;
        server().arrange("ann",
                         [&](sandbox::Game& game, sandbox::Player& ann) { scene = sandbox::openScene(game, ann); });
        return scene;
    }
};

TEST_F(Walking, ANewcomerPlaysTheTutorialStage) {
    server().transact([](sandbox::Game& game) {
        constexpr int kGuideTypes = 33;
        // Larger than the steps in use, so that each guide type counts as already past its end.
        constexpr int kBeyondEveryStep = 99;
        sandbox::Player& player = signIn(game, "ann", sandbox::Sandbox::password());
        createHero(game, player, 1, "Ann");
        // Without the guide's overlays, but with the card that it lends.
        for (int type = 0; type < kGuideTypes; ++type) setGuideStep(game, player, type, kBeyondEveryStep);
    });
    submitLogin("ann");
    waitForGround();
    EXPECT_FALSE(screen::widget("FightMap_Home_Button")->isTouchEnabled());
    saveScreen("map_tutorial");

    walk();
    EXPECT_TRUE(seesText("Old Hermit"));
    for (int line = 2; line <= 3; ++line) {
        ASSERT_TRUE(answerScreen());
        wait(0.6f);
    }
    saveScreen("map_dialogue");
    ASSERT_TRUE(answerScreen());
    EXPECT_EQ(screen::find<cTalkLayer>(), nullptr);
    // Grass grows two rows behind the gold, tall enough to reach the hero's face.
    walk();
    expectDrawnFromBackToFront();
    saveScreen("map_first_gold");

    // The team choice appears between the two tutorial scenes as well as at the end, which is why
    // the later wait also asks for a current scene of kNone.
    playUntil([] { return sees("chooseGroup"); }, "the team choice");
    EXPECT_TRUE(map().IsDirectToNextScene());
    tap("adventure");
    waitForGround();
    EXPECT_EQ(map().currentScene(), 0x10102u);
    walk();
    saveScreen("map_guide_line");

    playUntil([] { return map().currentScene() == mapId::kNone && sees("chooseGroup"); }, "the tutorial's end");
    // Exactly one request: the lent card is not handed back twice, nor once per scene.
    EXPECT_EQ(server().requests("deleteGuide").size(), 1u);
    EXPECT_EQ(map().GetUnLockSceneID(false), 0x10201u);
    EXPECT_EQ(g_GetPlayerData()->gold, server().player("ann").gold);
}

// Plays one scene from start to end. The purse is noted at the start, and each later figure is
// checked as a difference from it, so the sums do not depend on what the account owned.
TEST_F(Walking, ChoosesAtAForkCollectsAndPassesTheScene) {
    enter(kButtercupFields);
    const int gold = g_GetPlayerData()->gold;
    const int money = g_GetPlayerData()->money;
    const Point start = map().position();
    const cMapObjectNode* objects = screen::find<cMapObjectNode>();
    // The origin is converted into the space of the objects' node, so a shift of that whole node
    // on the screen would not pass for a movement of the hero. The size is taken over as it is.
    const auto heroBox = [objects] {
        engine::Rect box;
        EXPECT_TRUE(objects->GetMainObjectInfo(box.origin, box.size));
        return engine::Rect(objects->toNodeSpace(box.origin), box.size);
    };
    const engine::Rect startBox = heroBox();
    walk();
    wait(0.4f);
    saveScreen("map_gold");
    wait(1);
    // One walk covers two cells, not one: the stops lie two apart here.
    EXPECT_EQ(map().position(), (start + Point{2, 0}));
    EXPECT_GT(startBox.size.width * startBox.size.height, 0);
    EXPECT_NE(heroBox().origin, startBox.origin) << "the box is where the figure has hopped to";
    EXPECT_EQ(heroBox().size, startBox.size);
    EXPECT_EQ(textOf("FightMap_StatusGoldTextArea"), std::to_string(gold + 150));
    EXPECT_EQ(textOf("FightMap_StatusPhysicalLabel"), "29/30");

    // The question before leaving, over a map that stands almost still: in a real window, read back as shown.
    pressBackKey();
    waitFor([&] { return host().leaveBox().isOpen(); }, "the host's question");
    wait(1);
    host().leaveBox().onBackKey();  // going back from it is staying
    EXPECT_FALSE(host().leaveBox().isOpen());

    walk();
    wait(1);
    saveScreen("map_fork");
    const cMapArrowNode* arrows = screen::find<cMapArrowNode>();
    // With two ways on offer, each tap moves the selection to the other, so the third tap comes
    // round to Down again. The order matters: kThisWay then confirms Down, the branch that the
    // rest of the test relies on.
    for (const eRouteDir selected : {eRouteDir::Down, eRouteDir::Right, eRouteDir::Down}) {
        tap("FightMap_MenuSel_Panel");
        EXPECT_EQ(arrows->selectedDir(), selected);
    }
    tap(kThisWay);
    const auto anyArrow = [arrows] {
        return std::ranges::any_of(kRouteDirs, [arrows](eRouteDir dir) { return arrows->arrow(dir) != nullptr; });
    };
    // The arrows vanish when the hop begins. Waiting for that moment makes sure that the next call
    // to DoWalkToFront meets a hero on the move and is refused.
    waitFor([&] { return !anyArrow(); }, "the hop");
    EXPECT_FALSE(map().DoWalkToFront());
    EXPECT_TRUE(anyArrow()) << "a refused walk shows the way on, even during a hop";
    waitForHalt();
    // The battle stood on the branch to the right, and taking the other branch removes its figure.
    EXPECT_EQ(enemies(), 0u);
    playUntil([] { return map().goldBoxCount() == 1; }, "the gold box");
    wait(1.5f);
    EXPECT_EQ(textOf("FightMap_StatusItemGoldLabelAtlas"), "1");

    tap("FightMap_MenuMapButton");
    saveScreen("map_mini");
    // This tap closes the small map and must not reach the ground below as an order to walk.
    tap(ContentPoint{540, 252});
    EXPECT_EQ(screen::find<cMapMiniNode>(), nullptr);
    EXPECT_FALSE(map().IsMoving());

    // On the way lies a stop with both gold and a prop, whose gold must count once.
    playUntil([] { return map().IsEnd(); }, "the end");
    wait(0.6f);
    saveScreen("map_end");
    playUntil([] { return sees("raid_map_panel"); }, "the choice of scenes");
    // The first stop gave 150 and the rest of the way 250, 100 and 500, which makes 1000 in all.
    // Counting the shared stop twice would overshoot this sum.
    EXPECT_EQ(g_GetPlayerData()->gold, gold + 150 + 250 + 100 + 500);
    EXPECT_EQ(g_GetPlayerData()->money, money + 10 + 30);
    EXPECT_EQ(g_GetBackpack()->countOf(kHerb), server().player("ann").propCount(kHerb));
    EXPECT_EQ(g_GetCardBag()->GetCardTypeNum(202), 1);
    EXPECT_EQ(map().GetUnLockSceneID(false), 0x10202u);
    // A scene that has been walked to its end is closed on the server too, so nothing is left to
    // resume.
    EXPECT_EQ(openScene(), sandbox::kNoScene);
}

// The position, the gold box and the cleared branch have to survive a new login, which rebuilds
// the map from what the server has stored.
TEST_F(Walking, StandsOnTheSameCellAfterLoggingInAgain) {
    earlierVisit([this] {
        walkToFork();
        takeArrow(eRouteDir::Down);
        playUntil([] { return map().goldBoxCount() == 1; }, "the gold box");
    });
    logIn("ann");
    tap("adventureBtn");
    waitForGround();
    EXPECT_EQ(map().position(), (Point{15, 17}));
    EXPECT_EQ(textOf("FightMap_StatusItemGoldLabelAtlas"), "1");
    EXPECT_EQ(enemies(), 0u);

    tap("FightMap_Home_Button");
    waitFor(atHub, "the hub");
    tap("adventureBtn");
    waitForGround();
    // Counted after two entries, one from the login and one from the hub. The way back from the
    // hub therefore uses the map that the client still holds and asks for nothing.
    EXPECT_EQ(server().requests("getMapInfoByMapId").size(), 1u);
    walk();
    EXPECT_TRUE(seesText("Ember Fox"));
}

TEST_F(Walking, AWonBattleClearsTheWay) {
    enter(kMillPond);
    // Taken before the walk, since winning removes one figure and the check below needs the
    // earlier number.
    const size_t before = enemies();
    walk();
    // Read after the walk, when the hero already stands on the battle's cell. A victory leaves him
    // there, unlike a defeat, which puts him back where he came from.
    const Point battleCell = map().position();
    waitForNode<BattleLayer>();
    playUntil([] { return sees("confirm_Button"); }, "the report");
    wait(2);
    saveScreen("map_battle_report");
    playUntil([] { return sees(kWalk); }, "the map");
    EXPECT_EQ(map().position(), battleCell);
    EXPECT_EQ(enemies(), before - 1);
    walk();
    EXPECT_TRUE(sees(kThisWay));
}

TEST_F(Walking, ABattleWhoseFightArrivesGarbledReturnsToTheMap) {
    enter(kMillPond);
    // The fault has to be in place before the walk, because the walk is what leads to the request
    // for the fight.
    server().inject({.kind = sandbox::Fault::Kind::Damage, .match = "getBattleInfo"});
    walk();
    waitForNode<BattleLayer>();
    playUntil([] { return sees(kWalk); }, "the map");
    // A reply that cannot be read is not asked for again. The client drops the battle with a
    // single deleteBattleCache and goes back to the map, where the hero can walk.
    EXPECT_EQ(server().requests("getBattleInfo").size(), 1u);
    EXPECT_EQ(server().requests("deleteBattleCache").size(), 1u);
}

TEST_F(Walking, ABattleAnnouncedOnEntryWaitsWhileAnotherSceneCoversTheMap) {
    enter(kMillPond);
    // The next stop is two cells to the right of the start, and in this scene it is the one with
    // the battle.
    const Point enemy = map().position() + Point{2, 0};
    const std::string cell = nsCommon::StringFormat(R"({"x":%d,"y":%d})", enemy.x, enemy.y);
    // Moves the hero on the server alone. The client has not walked, so it learns of the battle
    // only through the event passed to ChangeMap below.
    server().call("mapInfoService", "updateMapLocation", {g_GetPlayerId(), kMillPond, cell});
    // An empty scene on top leaves the map alive but no longer the running scene.
    engine::Director::instance().pushScene(engine::create<engine::Scene>());
    wait(0.1f);
    map().ChangeMap(kMillPond, JsonDocument::parse(R"({"event": {"battle": {}}})").root());
    wait(1);
    // A whole second passes without a request, so the battle is held back rather than merely slow.
    // Popping the cover then releases it, and exactly one request follows.
    EXPECT_THAT(server().requests("getPlayerBattleQueueInfo"), testing::IsEmpty());

    engine::Director::instance().popScene();
    waitForNode<BattleLayer>();
    EXPECT_EQ(server().requests("getPlayerBattleQueueInfo").size(), 1u);
}

TEST_F(Walking, ALostBattlePutsTheHeroBackAndGivingUpHeals) {
    // At level 1 the hero loses this scene's first battle, which the test depends on.
    enter(0x20202, 1);
    saveScreen("map_ash");
    const Point start = map().position();
    const size_t before = enemies();
    walk();
    waitForNode<BattleLayer>();
    playUntil([] { return sees(kWalk); }, "the map");
    EXPECT_EQ(map().position(), start);
    EXPECT_EQ(enemies(), before);

    // With a fallen hero the button opens the popup for using goods instead of making him walk, so
    // his position stays the same.
    tap(kWalk);
    waitForNode<UseGoodsLayer>();
    EXPECT_EQ(map().position(), start);
    tap("giveUpBtn");
    tap("confirmBtnA");
    waitFor(atHub, "the hub");
    // Giving up revives the hero on both sides: the client's card is alive and the server no
    // longer has him as fallen.
    EXPECT_TRUE(g_GetHeroCard()->IsLive());
    EXPECT_FALSE(server().player("ann").hero().fallen);
    EXPECT_EQ(openScene(), sandbox::kNoScene);
}

TEST_F(Walking, AHardBattleEndsWithItsLastWordAndLeavesTheWoundsThatTheServerKeeps) {
    logIn("veteran");
    setOff();
    saveScreen("map_twilight");
    walk();
    waitForNode<BattleLayer>();
    wait(4);
    saveScreen("map_twilight_battle");
    const BattleField* field = screen::find<BattleField>();
    // Stops at the moment the last rival falls, before the report. Playing on until the report
    // would skip the closing dialogue that is checked next.
    playUntil([&] { return field->isWipedOut(Operation::Rival); }, "the victory");
    waitForText("Gate Warden");
    wait(3);
    EXPECT_FALSE(sees("confirm_Button")) << "the report waits for the dialogue";

    playUntil([] { return sees(kWalk); }, "the map");
    // The wounds of the battle are compared card by card. The client's hp must equal the health
    // that the server works out for the same card, which holds only if both settled the fight
    // alike.
    for (const auto& card : g_GetCardBag()->GetAllCard()) {
        server().arrange("veteran", [&](sandbox::Game& game, sandbox::Player& player) {
            EXPECT_EQ(card->hp, healthOf(game.world(), player.card(card->playerCardId))) << card->cardName;
        });
    }
}

TEST_F(Walking, WithoutStaminaTheHeroWaitsForAMeal) {
    // Not enter(), because the stamina has to be lowered between the arrangement and the login.
    arrangeTraveller(kButtercupFields);
    // Enough for exactly one walk. The first succeeds, and the next tap on the button opens the
    // popup for using goods.
    server().arrange("ann", [](sandbox::Player& player) { player.stamina.value = 1; });
    logIn("ann");
    setOff();
    walk();
    tap(kWalk);
    waitForNode<UseGoodsLayer>();
    tap("use1Button");
    tap("useBtn");
    waitFor([] { return !screen::find<UseGoodsLayer>(); }, "the popup to close");
    wait(0.1f);
    EXPECT_EQ(textOf("FightMap_StatusPhysicalLabel"), std::to_string(server().player("ann").stamina.value) + "/30");
    walk();
    EXPECT_TRUE(sees(kThisWay));
}

TEST_F(Walking, ARefusedMoveLeavesTheMapOpen) {
    enter(kButtercupFields);
    // Changed behind the client's back after its login. The client still believes that it has
    // stamina and sends the move, so the refusal comes from the server.
    server().arrange("ann", [](sandbox::Game& game, sandbox::Player& player) { player.stamina = {0, game.now()}; });
    tap(kWalk);
    waitForText("You have lost your way");
    tapText("OK");
    waitFor(atHub, "the hub");
    EXPECT_EQ(g_GetPlayerData()->stamina, 0);
    // The hero is back in the hub, but the scene has not been given up and stays open to be
    // entered again.
    EXPECT_EQ(map().openMap(), static_cast<uint32_t>(kButtercupFields));
}

TEST_F(Walking, ADialogueStartedOverAnotherTakesOverItsBoxesButNotItsCallback) {
    enter(kButtercupFields);
    cTalkLogic& talk = *cTalkLogic::GetInstance();
    const JsonDocument first = JsonDocument::parse(R"([{"id": 201, "name": "Slime", "msg": "First words"},
                                                       {"id": 201, "name": "Slime", "msg": "Never said"}])");
    const JsonDocument second = JsonDocument::parse(R"([{"id": 301, "name": "Bandit", "msg": "Second words"}])");
    int firstEnded = 0;
    int secondEnded = 0;
    ASSERT_TRUE(talk.PlayTalk(first.root(), [&] { ++firstEnded; }));
    const cTalkLayer* layer = waitForNode<cTalkLayer>();
    // The first line is on show; what waits is counted from the next.
    const std::pair<int, std::string> waiting[] = {{-1, "none"}, {0, "Never said"}, {1, "none"}};
    for (const auto& [index, msg] : waiting) {
        const strTalkInfo* line = talk.GetTalkByIndex(index);
        EXPECT_EQ(line ? line->msg : "none", msg) << index;
    }
    ASSERT_TRUE(talk.PlayTalk(second.root(), [&] { ++secondEnded; }));
    wait(0.1f);
    // The same layer goes on: the second dialogue replaces the lines that wait, not the box and
    // the words already on the screen.
    EXPECT_EQ(screen::find<cTalkLayer>(), layer);
    EXPECT_TRUE(seesText("First words"));
    EXPECT_FALSE(seesText("Second words")) << "the new line waits for a tap";
    tap(ContentPoint{320, 300});
    EXPECT_TRUE(seesText("Second words"));
    EXPECT_TRUE(seesText("First words"));
    tap(ContentPoint{320, 300});
    waitFor([] { return !screen::find<cTalkLayer>(); }, "the end of the dialogue");
    EXPECT_EQ(secondEnded, 1);

    // A start with nothing to say gives up the running dialogue, and calls nobody back.
    ASSERT_TRUE(talk.PlayTalk(first.root(), [&] { ++firstEnded; }));
    EXPECT_FALSE(talk.PlayTalk(JsonDocument::parse("[]").root()));
    waitFor([] { return !screen::find<cTalkLayer>(); }, "the dialogue to be given up");
    wait(0.1f);
    // The first dialogue was started twice, replaced once and given up once. It never ran to its
    // end, so its callback was not called.
    EXPECT_EQ(firstEnded, 0);
    EXPECT_EQ(secondEnded, 1);
}

TEST_F(Walking, TheHeroStandsStillWhileADialogueOrARewardWaitsForATouch) {
    enter(kButtercupFields);
    const Point start = map().position();
    const JsonDocument talk = JsonDocument::parse(R"([{"id": 201, "name": "Slime", "msg": "Not one step"}])");
    const JsonDocument reward = JsonDocument::parse(R"({"gold": [300]})");
    const struct {
        const char* name;
        std::function<bool()> show;
        // The full text that obstacleToWalking reports, closing line break included, as the
        // comparison is exact.
        std::string reason;
    } cases[] = {
        {"a dialogue", [&] { return cTalkLogic::GetInstance()->PlayTalk(talk.root(), {}, map().GetMapScene()); },
         "errorDo cTalkLogic::GetInstance().IsWaitTouchDeal(GetMapScene())\n"},
        {"a reward", [&] { return map().PlayActiveRewardData(reward.root(), true); },
         "errorDo cRewardLogic::GetInstance().IsWaitTouchDeal(GetMapScene())\n"},
    };
    for (const auto& each : cases) {
        ASSERT_TRUE(each.show()) << each.name;
        wait(0.5f);
        // Beyond the refusals that go unlogged.
        int walks = 0;
        // Makes 21 attempts and adds up the results, so a single accepted walk would make the sum
        // differ from 0.
        for (int tries = 0; tries <= 20; ++tries) walks += map().DoWalkToFront();
        EXPECT_EQ(walks, 0) << each.name;
        EXPECT_EQ(map().obstacleToWalking(), each.reason);
        wait(1);
        EXPECT_EQ(map().position(), start) << each.name;
        // Answers until nothing is left to answer, with five taps as the limit so that a screen
        // that never closes cannot hang the test.
        for (int taps = 0; taps < 5 && answerScreen(); ++taps) wait(0.5f);
        // An empty text means that nothing stands in the way of walking.
        EXPECT_EQ(map().obstacleToWalking(), "") << each.name;
    }
    walk();
    EXPECT_NE(map().position(), start);
}

TEST_F(Walking, AMessageBoxOverARewardIsDrawnOnTopAndTakesTheTouch) {
    enter(kButtercupFields);
    ASSERT_TRUE(map().PlayActiveRewardData(JsonDocument::parse(R"({"gold": [300]})").root(), true));
    waitForWidget("Middle_Item_Name_Label");
    // As when a move is refused while the popup shows.
    cMessageBoxTip::show(g_Text("MapErrorMsgTip"));
    wait(0.4f);
    saveScreen("map_box_over_reward");
    const std::vector<engine::Node*> drawn = screen::nodes();
    // The index in drawing order: a node with a higher index is drawn later and thus lies on top.
    const auto place = [&](const engine::Node* node) { return std::ranges::find(drawn, node) - drawn.begin(); };
    EXPECT_GT(place(screen::find<cMessageBoxTip>()), place(screen::find<cRewardLayer>()));

    // The box has to go first. The popup below is still there after this tap and is closed by its
    // own button.
    tap("tbSure");
    EXPECT_FALSE(screen::find<cMessageBoxTip>()) << "the box took the touch";
    EXPECT_TRUE(sees("Middle_Item_Name_Label"));
    tap("Middle_Sure_TextBtn");
    waitFor([] { return !screen::find<cRewardLayer>(); }, "the popup to close");
}

TEST_F(Walking, OnlyTheCardsOfTheTeamOnTheRoadAreMarkedInBattle) {
    constexpr int kEmberFox = 356;
    int fox = 0;
    arrangeTraveller(kButtercupFields, 12);
    server().arrange("ann", [&](sandbox::Game& game, sandbox::Player& ann) {
        fox = addCard(ann, makeCard(game, kEmberFox)).id;
        ann.team(1).slots[1].card = fox;
        // The slots are emptied before the hero is put in, so he is the only card of the team that
        // sets off.
        ann.team(2).slots = {};
        ann.team(2).slots[2].card = ann.hero().id;
        ann.mainTeam = 2;
    });
    logIn("ann");
    setOff();
    tap("FightMap_Home_Button");
    tap("roleBtn");

    const engine::Texture* ribbon = engine::TextureCache::instance().find("content/ui/common/chuzhanzhong.png");
    // Opens a card's details, looks for the ribbon and closes the page again, so that the next
    // card can be tapped. A ribbon that was never loaded counts as not marked, which would fail
    // the check for the hero.
    const auto detailsMarked = [&](int cardId, const std::string& picture) {
        tap("card" + std::to_string(cardId));
        const engine::Ref<CardDetailPage> page = waitForNode<CardDetailPage>();
        settle();
        saveScreen(picture);
        const bool marked = std::ranges::any_of(screen::nodes(), [&](const engine::Node* node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            bool onPage = false;
            // Climbs from the sprite to the root to learn whether it belongs to the details page.
            // Ribbons on the cards of the list behind it must not count.
            for (const engine::Node* up = node; up && !onPage; up = up->parent()) onPage = up == page.get();
            return onPage && ribbon && sprite && sprite->texture() == ribbon;
        });
        tap("closeBtn");
        return marked;
    };
    // Team B walks the map: the hero stands in both teams, Ember Fox only in Team A, which stayed at home.
    EXPECT_TRUE(detailsMarked(g_GetHeroCard()->playerCardId, "card-details-in-battle"));
    EXPECT_FALSE(detailsMarked(fox, "card-details-at-home"));
}

TEST_F(Walking, TheHudOpensItsPages) {
    server().arrange("veteran", [](sandbox::Game& game, sandbox::Player& player) {
        unlockScene(game, player, 0x10302);
        player.hero().wounds = 1500;
    });
    logIn("veteran");
    setOff();
    saveScreen("map_woods");
    EXPECT_EQ(textOf("FightMap_StatusGoldTextArea"), "200");
    EXPECT_TRUE(sees("FightMap_StatusUnit_Image"));

    // The widget is named after the card's id. Its centre is kept, as both the long press and the
    // short tap go to the same point.
    const Point heroCard = waitForWidget(std::to_string(g_GetHeroCard()->playerCardId))->worldCenter();
    press(heroCard);
    wait(0.5f);
    release(heroCard);
    waitForNode<CardDetailPage>()->removeFromParent();
    // Letting go after a long press must not count as a tap as well, or the page for changing
    // roles would open too.
    EXPECT_EQ(screen::find<ChangeRoleLayer>(), nullptr);
    tap(heroCard);
    waitForNode<ChangeRoleLayer>();
    tap("close");

    tap("FightMap_MenuFighting_Button");
    saveScreen("map_duel_menu");
    tap(ContentPoint{320, 120});

    tap("FightMap_Menu1Button");
    saveScreen("map_menu");
    const int herbs = g_GetBackpack()->countOf(kHerb);
    EXPECT_EQ(textOf("Menu_Treasure0_Num_LabelBMFont"), "X" + std::to_string(herbs));
    tap("Menu_Treasure0_Icon_ImageView");
    tap("closeBtn");
    tap("FightMap_MenuShopButton");
    waitForNode<ItemLayer>()->removeFromParent();

    tap("FightMap_MenuGoOutButton");
    tapText("OK");
    waitFor(atHub, "the hub");
    // Going out gives up the scene, whereas the home button leaves it open. It also heals the 1500
    // wounds that were arranged at the start.
    EXPECT_EQ(map().openMap(), mapId::kNone);
    EXPECT_EQ(server().player("veteran").hero().wounds, 0);
}

}  // namespace
