// Replays written by hand, for what a fight that the sandbox computes cannot be relied on to show.

#include "Classes/model/GameData.h"
#include "Classes/model/battle/LoadList.h"
#include "Classes/util/Nodes.h"
#include "Classes/view/battle/ArmyItem.h"
#include "Classes/view/battle/BattleField.h"
#include "Classes/view/battle/BattleLayer.h"
#include "Classes/view/battle/BattlePlayback.h"
#include "Classes/view/battle/ReportLayer.h"
#include "common/text/StringFormat.h"
#include "tests/support/journey/ContentPoint.h"
#include "tests/support/journey/Journey.h"

namespace {

using nsCommon::StringFormat;
using testing::ElementsAre;

// The three slots are filled in order by stage: the battle type, the hero's playerCardId and the
// list of rivals. Actions name a card by its index, so self holds 1 and 2 and the rivals start at
// 6 or above. Two slave entries share index 1, and the duel expects the later one, iconId 203 with
// 700 health, to step in.
constexpr char kSetUp[] = R"({"bid": 1, "battleType": %d, "energy": 1,
    "self": [{"index": 1, "iconId": 433, "hp": 900, "maxHp": 1000, "x": 1, "y": 0, "playerCardId": %d}, null,
             {"index": 2, "iconId": 601, "hp": 500, "x": 3, "y": 1}],
    "rival": [%s],
    "slave": [{"index": 1, "iconId": 202, "hp": 1, "x": 1, "y": 0},
              {"index": 1, "iconId": 203, "hp": 700, "x": 1, "y": 0}],
    "talk": [{"round": 2, "content": [{"id": 201, "name": "Slime", "msg": "Never said"}]},
             {"round": 2, "content": [{"id": 301, "name": "Bandit", "msg": "Still here?"}]}]})";
// None of the three gives a maxHp. In the actions, hp is the health left after the hit and dam is
// the change, so a hit of -67 on one of these leaves 333.
constexpr char kThreeRivals[] = R"({"index": 6, "iconId": 201, "hp": 400, "x": 1, "y": 1},
    {"index": 7, "iconId": 301, "hp": 400, "x": 2, "y": 0}, {"index": 8, "iconId": 401, "hp": 400, "x": 3, "y": 1})";

class Playback : public Journey {
protected:
    // Logging in has to come first, because the set-up needs the playerCardId of the hero's card.
    // A set-up that fails to load ends this helper before the layer is shown, and m_field stays
    // null.
    void stage(int type, const char* rivals = kThreeRivals) {
        logIn();
        const auto setUp = JsonDocument::parse(StringFormat(kSetUp, type, g_GetHeroCard()->playerCardId, rivals));
        ASSERT_TRUE(m_battle.Load(setUp.root()));
        BattleLayer::show(m_battle, false, false);
        m_field = waitForNode<BattleField>();
    }

    // Call it after stage, and once per test: m_ended is never set back, so waitForEnd would
    // return at once for a second replay.
    void play(const char* actions) {
        const engine::Callback<> onEnd = [this] { m_ended = true; };
        const auto playback = engine::make<BattlePlayback>(m_battle, *m_field, onEnd);
        m_field->parent()->addChild(playback);
        playback->play(loadList<BattleAction>(JsonDocument::parse(actions).root()));
    }

    // Half a second more passes after the end is reported, which gives a health bar that moves
    // frame by frame time to reach its value before shownHp is read.
    void waitForEnd() {
        waitFor([this] { return m_ended; }, "the end of the replay");
        wait(0.5f);
    }

    // Looked up anew at each call, so a check made after a substitution reads whatever holds the
    // index by then. The index must be on the field, since the result is dereferenced.
    ArmyItem& card(int index) { return *m_field->card(index); }

    // Keeps the order and any duplicates, so ElementsAre checks both.
    std::vector<int> buffsOf(int index) {
        std::vector<int> ids;
        for (const Buff& buff : card(index).buffs()) ids.push_back(buff.buffId);
        return ids;
    }

    Battle m_battle;
    BattleField* m_field = nullptr;
    bool m_ended = false;
};

TEST(HealthBar, MovesByEightPercentAFrameAndAlwaysArrives) {
    // A step is 8% of maxHp: 1000 gives 80, so 1000 moves to 920, while 600 is only 50 away from
    // 550 and lands on it. For 110 the share is 8.8 and the step is 9. The step is at least 1,
    // even where the share is 0.4 (maxHp 5) or nothing (maxHp 0), or the bar would stand still.
    const struct {
        int shown, target, maxHp, next;
    } cases[] = {{1000, 550, 1000, 920}, {600, 550, 1000, 550}, {0, 900, 1000, 80}, {0, 12, 12, 1},
                 {5, 0, 5, 4},           {100, 0, 110, 91},     {0, 3, 0, 1}};
    for (const auto& each : cases) EXPECT_EQ(ArmyItem::stepHp(each.shown, each.target, each.maxHp), each.next);
}

TEST_F(Playback, AnAllTargetSkillShowsItsBannerAndThenHitsEveryoneAtOnce) {
    stage(battleType::kMap);
    // The first hit takes 411 from a card with 400 health, so the number on screen has to come
    // from dam and not from the health lost. The third target has no dam at all, and its health
    // follows from hp alone.
    play(R"([{"round": 1, "op": 1, "index": 1, "type": 2,
        "skill": {"skillName": "Headlong Charge", "startSpecial": "cast_magic", "affectSpecial": "hit_fire"},
        "target": [{"op": 2, "index": 6, "hp": 0, "dam": -411},
                   {"op": 2, "index": 7, "hp": 100, "dam": -300, "buff": [{"buffId": 14}, {"buffId": 19}]},
                   {"op": 2, "index": 8, "hp": 250, "buff": [{"buffId": 2, "affect": "buff_burn"}]}]}])");
    wait(0.5f);
    saveScreen("battle-skill-banner");
    // Health must not change while the banner is still up.
    EXPECT_EQ(card(6).army().hp, 400);
    waitFor([] { return !seesText("Headlong Charge"); }, "the banner to go");
    wait(0.35f);
    saveScreen("battle-skill-cast");

    waitForText("411");
    // No wait stands between the two numbers: finding 300 in the moment 411 appears is what proves
    // that the targets are hit together.
    EXPECT_TRUE(seesText("300"));
    EXPECT_TRUE(card(6).IsShowGray());
    wait(0.12f);
    saveScreen("battle-skill-hits");
    waitForEnd();
    EXPECT_EQ(card(8).shownHp(), 250);
    saveScreen("battle-buffs");
}

TEST_F(Playback, AnEffectThatMovesItsNodePlaysOnTheRivalsHalfWhileEachTargetIsHitAsUsual) {
    stage(battleType::kMap);
    // The effect is given as an affectSpecial but has to move the node of the whole rival half, so
    // the resting place of that node is noted before the replay starts.
    const engine::Node* area = m_field->areaOf(Operation::Rival);
    const engine::Point middle = area->position();
    play(R"([{"round": 1, "op": 1, "index": 1, "type": 2, "skill": {"affectSpecial": "card_recoil"},
        "target": [{"op": 2, "index": 6, "hp": 10}, {"op": 2, "index": 7, "hp": 20}]}])");
    waitFor([&] { return area->position() != middle; }, "the area effect");
    waitForEnd();
    // Neither target has a dam, so these values show that the hits were still applied one by one
    // to the cards.
    EXPECT_EQ(card(6).army().hp, 10);
    EXPECT_EQ(card(7).army().hp, 20);
}

TEST_F(Playback, AnAllTargetActionWhoseTargetsHaveGoneStillCastsAndGoesOn) {
    stage(battleType::kMap);
    const engine::Point home = card(1).position();
    // Index 99 is not on the field, which leaves the first action without a target. The second
    // action shows that the replay goes on: 400 - 10 = 390.
    play(R"([{"round": 1, "op": 1, "index": 1, "type": 2, "target": [{"op": 2, "index": 99, "hp": 0}]},
        {"round": 1, "op": 1, "index": 2, "type": 1, "target": [{"op": 2, "index": 6, "hp": 390, "dam": -10}]}])");
    waitFor([&] { return card(1).position() != home; }, "the cast");
    waitForEnd();
    EXPECT_EQ(card(6).army().hp, 390);
    EXPECT_EQ(card(1).position(), home);
}

TEST_F(Playback, RoundsAgeBuffsAndWaitForTheirDialogueWhileBrokenActionsAreSkipped) {
    stage(battleType::kMap);
    const float size = card(1).scale();
    const engine::Point home = card(1).position();
    // In round 1 the hero is healed from 900 to 950 and gets its buffs, with 13 listed twice. Of
    // the three actions after that, one has an absent actor, one has type 3 and one has an absent
    // target. The first two would bring card 6 down to 0 if they were played.
    play(R"([
        {"round": 1, "op": 1, "index": 1, "type": 1,
         "skill": {"skillName": "", "startSpecial": "cast_light", "affectSpecial": "hit_heal"},
         "target": [{"op": 1, "index": 1, "hp": 950, "dam": 50,
                     "buff": [{"buffId": 13}, {"buffId": 15, "lastRound": 1}, {"buffId": 13, "lastRound": 9}]}]},
        {"round": 1, "op": 1, "index": 99, "type": 1, "target": [{"op": 2, "index": 6, "hp": 0}]},
        {"round": 1, "op": 1, "index": 1, "type": 3, "target": [{"op": 2, "index": 6, "hp": 0}]},
        {"round": 1, "op": 1, "index": 1, "type": 2, "target": [{"op": 2, "index": 99, "hp": 0}]},
        {"round": 2, "op": 1, "index": 1, "type": 1,
         "target": [{"op": 2, "index": 7, "hp": 333, "dam": -67}, {"op": 2, "index": 8, "hp": 322, "dam": -78}]},
        {"round": 3, "op": 2, "index": 8, "type": 1, "target": [{"op": 1, "index": 1, "hp": 123, "dam": -827}]}])");
    waitForText("Bandit");
    // By the dialogue of round 2, buff 13, which came without a lastRound, has run out, and its
    // duplicate with a lastRound of 9 has not kept it. Buff 15 with a lastRound of 1 lives through
    // this round and is gone in round 3.
    EXPECT_THAT(buffsOf(1), ElementsAre(15));
    wait(3);
    EXPECT_EQ(card(7).army().hp, 400) << "the fight waits for the dialogue";
    saveScreen("battle-dialogue");
    // The tap dismisses the dialogue, and only then may the actions of round 2 run.
    tap(ContentPoint{320, 480});
    // The attacker leaves its place by more than 100 towards the rivals, and the checks at the end
    // make sure that its position and scale are restored.
    waitFor([&] { return card(1).position().y > home.y + 100; }, "the lunge");
    saveScreen("battle-lunge");
    waitForText("67");
    wait(0.05f);
    saveScreen("battle-hit");

    waitForEnd();
    EXPECT_THAT(buffsOf(1), ElementsAre());
    EXPECT_EQ(card(6).army().hp, 400);
    EXPECT_EQ(card(8).army().hp, 322);
    // The army with index 1 carries the hero's playerCardId, which ties its 123 health left to the
    // card in the bag.
    EXPECT_EQ(g_GetHeroCard()->hp, 123) << "wounds from the map are kept";
    EXPECT_EQ(card(1).position(), home);
    EXPECT_FLOAT_EQ(card(1).scale(), size);
}

TEST_F(Playback, InADuelASubstituteStepsInAndCanActAtOnce) {
    stage(battleType::kPvP);
    // Noted before the fight, because in a duel the hero's army falls while the card itself must
    // keep its health, unlike on the map.
    const int heroHealth = g_GetHeroCard()->hp;
    g_GetHeroCard()->deathWords = "Tell them that I stood my ground.";
    // The second action belongs to index 1, which has just fallen in the first. It can only land
    // if the substitute is in place by then.
    play(R"([
        {"round": 1, "op": 2, "index": 7, "type": 2, "skill": {"startSpecial": "", "affectSpecial": "hit_frost"},
         "target": [{"op": 1, "index": 1, "hp": 0, "dam": -900}, {"op": 1, "index": 2, "hp": 0, "dam": -500}]},
        {"round": 1, "op": 1, "index": 1, "type": 1, "target": [{"op": 2, "index": 7, "hp": 1, "dam": -399}]}])");
    waitForText("Substitute!");
    wait(0.3f);
    saveScreen("battle-substitute");
    waitForEnd();
    EXPECT_EQ(card(1).army().iconId, 203);
    EXPECT_EQ(card(1).shownHp(), 700);
    // No slave entry has index 2, so nobody replaces this card.
    EXPECT_TRUE(card(2).isFallen());
    EXPECT_EQ(card(7).army().hp, 1);
    EXPECT_EQ(g_GetHeroCard()->hp, heroHealth);
}

TEST_F(Playback, ABossBattleStartsByItselfAndClosesWhenTheServerRefusesIt) {
    // Nothing calls play here: the layer has to ask for the fight by itself, and the refusal is
    // what closes it.
    stage(battleType::kBoss, R"({"index": 8, "iconId": 504, "hp": 60000, "maxHp": 90000, "x": 2, "y": 1})");
    wait(0.5f);
    saveScreen("battle-boss");
    waitFor([] { return !screen::find<BattleLayer>(); }, "the battle to close");
    settle();
    // The 1 is the bid of the set-up.
    EXPECT_THAT(lastRequest("deleteBattleCache"), ElementsAre("1"));
    EXPECT_EQ(g_GetPlayerData()->energy, stPlayerData::kMaxEnergy);
}

TEST_F(Playback, TrainingIsReportedWithTheHeroFirstAndExperienceCapped) {
    logIn("rival");
    const auto& cards = g_GetCardBag()->GetAllCard();
    JsonDocument updates = JsonDocument::array();
    // Counting down from 10 puts the eleven updates in the reverse of the bag's order. The bag
    // must hold at least eleven cards.
    for (int i = 10; i >= 0; --i) {
        updates.append(JsonDocument::object().set("cardId", cards.at(i)->playerCardId).set("addExp", 9999999));
    }
    ReportLayer* page = ReportLayer::create();
    bool closed = false;
    page->addCloseEventListener([&] { closed = true; });
    g_AddToRunningScene(page);
    page->loadReportDataForPeachGarden(updates.root());

    EXPECT_EQ(g_GetHeroCard()->exp, g_GetHeroCard()->maxExp);
    EXPECT_EQ(waitForWidget("hero_icon_Panel")->tag(), ReportLayer::getUpdateCardTag(g_GetHeroCard()->playerCardId));
    // Eleven updates less the hero leave ten partners, which reach panel 9 when counted from 0.
    EXPECT_FALSE(waitForWidget("partner_icon_Panel9")->children().empty());
    wait(5);
    saveScreen("report-training");
    tap("confirm_Button");
    EXPECT_TRUE(closed);
}

}  // namespace
