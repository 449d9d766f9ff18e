/*
 * Fights battles straight on a game object, without the server, and checks what comes back. The
 * fixture registers one kind of battle whose handler counts its calls and keeps the damage dealt.
 * A test starts a battle, which gives a set-up with an id under "bid", then hands that id over to
 * have the battle fought and to get the replay and the report. The random source is a fixture
 * member, so a test can reseed it and have the same battle again.
 */
#include "sandbox/battle/Battle.h"

#include "sandbox/core/Store.h"
#include "tests/sandbox/SandboxTest.h"
#include "velmora/Settings.h"

namespace sandbox {
namespace {

/// One transaction in a game whose only kind of battle is worth 100 experience.
class BattleTest : public testing::Test {
protected:
    BattleTest() {
        seedCast(m_game);
        // The experience is set whoever wins, yet a lost battle must still report no update, as
        // TheStrongerTeamWins checks.
        m_registry.battle("test", [this](Game&, Player&, BattleResult& result) {
            ++m_settled;
            m_damage = result.damage;
            result.experience = 100;
        });
    }

    Player& newcomer() {
        Player& player = signIn(m_game, "ann", "");
        createHero(m_game, player, 0, "Ann");
        return player;
    }
    Json start(Player& player, BattleType type, std::vector<Fighter> rivals, int energy = 0) {
        return startBattle(m_game, player, {.kind = "test", .type = type, .rivals = rivals, .energy = energy});
    }
    Json fight(const Json& setUp) { return fightBattle(m_game, setUp["bid"]); }

    Store m_store{""};
    World m_world{velmora::settings::kPackDir};
    Registry m_registry;
    std::mt19937 m_random{1};
    // Built from the members above, so it must stay declared after them: members are initialised
    // in the order of their declaration.
    Game m_game{{m_store, m_world, m_registry, m_random, 0, 1, 1}};
    int m_settled = 0;
    int m_damage = 0;
};

/// Plays a replay as the client does, checks that it adds up, and notes what it has seen.
void watch(const Json& setUp, const Json& replay, std::set<std::string>& seen) {
    // `field` holds who stands at each index now, `bench` the substitute waiting to take over that
    // index.
    std::map<int, Json> field;
    std::map<int, Json> bench;
    // Both sides share one range of indices. The emplace fails on a repeated index, so a clash
    // between the sides is caught here.
    for (const char* side : {"self", "rival"})
        for (const Json& card : setUp[side]) ASSERT_TRUE(field.emplace(card["index"], card).second);
    for (const Json& card : setUp["slave"]) bench[card["index"]] = card;

    int round = 0;
    for (const Json& action : replay["battle"]) {
        // The round may stay or rise by one. After an action in round 3 the next must be in round
        // 3 or 4.
        ASSERT_THAT(action["round"].get<int>() - round, testing::AnyOf(0, 1));
        round = action["round"];
        ASSERT_GT(field.at(action["index"])["hp"], 0) << "the fallen act: " << action;
        ASSERT_FALSE(action["target"].empty());
        seen.insert(!action.contains("skill") ? "plain" : action["type"] == 2 ? "all" : "single");
        for (const Json& target : action["target"]) {
            Json& card = field.at(target["index"]);
            // "dam" is signed: below zero it hurts, above zero it heals, and when missing it
            // changes nothing. A card with 30 health and a change of -50 must end at 0, not at
            // -20.
            const int change = target.value("dam", 0);
            ASSERT_GT(card["hp"], 0) << "the fallen are hit: " << action;
            ASSERT_EQ(target["hp"], std::max(0, card["hp"].get<int>() + change)) << action;
            ASSERT_LE(target["hp"], card["maxHp"]);
            card["hp"] = target["hp"];
            if (change > 0) seen.insert("heal");
            if (target.contains("buff")) seen.insert("buff");
            // A substitute steps in only for a fallen card. Extracting it from the bench lets it
            // enter once, so a second fall at the same index is final. `card` refers into `field`,
            // so the assignment replaces the fighter there.
            if (card["hp"] != 0 || !bench.contains(target["index"])) continue;
            card = bench.extract(target["index"]).mapped();
            seen.insert("substitute");
        }
    }
}

TEST_F(BattleTest, ReplaysAddUpAndFollowTheSeed) {
    std::set<std::string> seen;
    const auto rivals = lineUp(m_world, {{505, 110}, {701, 100}, {204, 100}, {702, 120, 1.5}, {434, 100}});
    const auto duel = [&](int seed) {
        // Seeding comes before the start, so that the set-up and the fight both draw from the same
        // sequence.
        m_random.seed(seed);
        const Json setUp = start(veteran(m_game), BattleType::Duel, rivals);
        const Json replay = fight(setUp);
        watch(setUp, replay, seen);
        return replay["battle"];
    };
    for (int seed = 0; seed < 20; ++seed) duel(seed);
    // The match is exact: over the twenty seeds each of these six must turn up at least once.
    EXPECT_THAT(seen, testing::UnorderedElementsAre("plain", "single", "all", "heal", "buff", "substitute"));
    // Each duel reseeds for itself, so neither the battles before it nor the order in which the
    // two arguments are evaluated may matter.
    EXPECT_EQ(duel(3), duel(3));
    EXPECT_NE(duel(3), duel(4));
}

TEST_F(BattleTest, TheStrongerTeamWins) {
    Player& strong = *townsfolk(m_game)[1];
    Player& weak = *townsfolk(m_game)[3];
    // The random source runs on from bout to bout, so the five bouts differ. Each pairing is
    // fought from both sides: winner 1 is the one who started the battle, 2 the rivals.
    for (int bout = 0; bout < 5; ++bout) {
        EXPECT_EQ(fight(start(strong, BattleType::Arena, lineUp(m_world, weak, 1)))["report"]["winner"], 1);
        const Json lost = fight(start(weak, BattleType::Arena, lineUp(m_world, strong, 1)))["report"];
        EXPECT_EQ(lost["winner"], 2);
        EXPECT_TRUE(lost["update"].empty());
    }
    EXPECT_FALSE(weak.hero().fallen) << "only the map leaves wounds";
}

TEST_F(BattleTest, AMapBattleGivesExperienceAndLeavesWounds) {
    Player& ann = newcomer();
    const Json won = fight(start(ann, BattleType::Map, lineUp(m_world, {{201, 1}})))["report"];
    EXPECT_EQ(won["update"][0]["cardId"], ann.hero().id);
    // Level 1 takes 100 experience, exactly what the handler gives, so one win lifts the hero to
    // level 2.
    EXPECT_EQ(won["update"][0]["card"]["level"], 2);

    fight(start(ann, BattleType::Map, lineUp(m_world, {{504, 60}})));
    // Starting with a fallen hero is still allowed and shows 0 health; the refusal comes only when
    // the battle is to be fought.
    const Json again = start(ann, BattleType::Map, lineUp(m_world, {{201, 1}}));
    EXPECT_EQ(again["self"][0]["hp"], 0);
    EXPECT_THROW(fight(again), Refusal);
}

TEST_F(BattleTest, ABossBattleCostsEnergyAndIsSettledOnce) {
    Player& player = veteran(m_game);
    auto boss = lineUp(m_world, {{504, 1}});
    // Health and its maximum are raised together, so the boss starts unhurt and outlasts the
    // battle.
    boss[0].health = boss[0].stats.hp = 1'000'000;
    const Json setUp = start(player, BattleType::Boss, boss, 2);
    const Json replay = fight(setUp);
    EXPECT_EQ(replay["report"]["winner"], 2) << "a boss that still stands has not been beaten";
    EXPECT_GT(m_damage, 0);

    // Asking again for the same battle gives the stored outcome: the handler has run once and the
    // energy is paid once. The veteran goes from 3 to 1, too little for another battle that costs
    // 2.
    EXPECT_EQ(fight(setUp), replay);
    EXPECT_EQ(m_settled, 1);
    EXPECT_EQ(player.energy.value, 1);
    EXPECT_THROW(start(player, BattleType::Boss, boss, 2), Refusal);
    // Once forgotten, the id no longer leads to a battle, and even the finished one cannot be
    // replayed.
    forgetBattle(m_game, setUp["bid"]);
    EXPECT_THROW(fight(setUp), Refusal);
}

}  // namespace
}  // namespace sandbox
