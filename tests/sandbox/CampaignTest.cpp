// The difficulty of the adventure, measured by playing its scenes through the commands that the client sends.

#include "sandbox/services/MapService.h"
#include "tests/sandbox/SandboxTest.h"

#include <algorithm>

namespace sandbox {
namespace {

// Scene ids. Where one serves as the end of a series of walks it is not played itself: playOn
// stops on reaching it.
constexpr int kFirstScene = 0x10101;
constexpr int kFirstSceneAfterTutorial = 0x10201;
constexpr int kFirstSceneOfThirdStage = 0x10301;
constexpr int kDragonsNest = 0x20202;
constexpr int kFirstSceneAfterStory = 0x20301;
constexpr int kLastScene = 0x20303;

/// How one walk through a scene went.
struct Outing {
    // Set when the reply to a step carries an "event", which ends the walk.
    bool passed = false;
    /// The lowest share of its health with which the team came out of a battle.
    double closestCall = 1;
};

// Measures difficulty by counting walks. play takes a team through one scene and hands each battle
// it meets to survivesBattle; playOn repeats a scene until it is passed, then follows "next";
// graduate brings a new account to the point where the tutorial is over. Scenes and battles go
// through client commands, while arrange and transact only prepare or inspect the state.
class Campaign : public SandboxTest {
protected:
    /// Walks by the first exits and uses no prop. Gives up after a lost battle, or once the hero has fallen.
    Outing play(const std::string& account, int sceneId) {
        const int id = m_server.player(account).id;
        const Json stops = sceneData(sceneId)["stops"];
        // Refilled before each walk, so that battles decide the outcome and not a shortage of
        // stamina.
        m_server.arrange(account, [](Player& player) { player.stamina.value = kMaxStamina; });
        ok("mapInfoService", "getMapInfoByMapId", {id, sceneId});

        Outing outing;
        // The walk begins at stop 0. The exits of a stop map a direction id to the index of the
        // stop it leads to.
        for (const Json* stop = &stops[0]; !outing.passed;) {
            const auto exit = stop->at("exits").begin();
            // A direction is sent only where there is a choice. It must go out before `stop` moves
            // on, because it carries the position of the fork being left.
            if (stop->at("exits").size() > 1) {
                const Json turn = {{"x", stop->at("x")}, {"y", stop->at("y")}, {"id", std::stoi(exit.key())}};
                ok("mapInfoService", "updatePosDirection", {id, sceneId, turn.dump()});
            }
            // The value of the exit is an index into `stops`: an exit {"2": 5} leads to stops[5]
            // by direction 2.
            stop = &stops[exit->get<size_t>()];
            const Json place = {{"x", stop->at("x")}, {"y", stop->at("y")}};
            const Json events = ok("mapInfoService", "updateMapLocation", {id, sceneId, place.dump()});
            outing.passed = events.contains("event");
            // survivesBattle also lowers the closest call, so it has to run for every battle, won
            // or lost. After a defeat the scene is left, and the next walk starts again from the
            // first stop.
            if (events.contains("battle") && !survivesBattle(account, sceneId, outing)) {
                ok("mapInfoService", "exitMap", {id, sceneId});
                break;
            }
        }
        return outing;
    }

    /// A player who never trains, captures or summons, but lets the editor fill the team from the cards at hand.
    /// Returns how many walks it took to come from one scene to another.
    int playOn(const std::string& account, int from, int to) {
        // Without this limit a scene that cannot be won would keep the loop going for ever.
        // Reaching it returns 60, which fails the expectation of each caller.
        constexpr int kMostWalks = 60;
        int walks = 0;
        for (int scene = from; scene != to && walks < kMostWalks; ++walks) {
            // Ids grow along the story, so this comparison leaves the tutorial scenes to the team
            // the game itself provides.
            if (scene >= kFirstSceneAfterTutorial) m_server.arrange(account, fillTeam);
            const Outing outing = play(account, scene);
            printf("%x L%d %s %.2f\n", scene, m_server.player(account).level(), outing.passed ? "ok" : "FAIL",
                   outing.closestCall);  // TEMP
            // A failed walk leaves `scene` as it is, so the same scene is tried again and counted
            // again.
            if (outing.passed) scene = sceneData(scene)["next"];
        }
        return walks;
    }

    void graduate(const std::string& account, int role) {
        m_server.transact([&](Game& game) { createHero(game, signIn(game, account, ""), role, account); });
        // Two walks for two scenes means that neither was lost.
        EXPECT_EQ(playOn(account, kFirstScene, kFirstSceneAfterTutorial), 2) << "the tutorial cannot be lost";
        ok("playerService", "deleteGuide", {m_server.player(account).id});
    }

private:
    Json sceneData(int sceneId) {
        // Copied out, because the world is reached through the game inside the transaction. Stays
        // null when no scene has the id.
        Json found;
        m_server.transact([&](Game& game) {
            for (const Json& scene : game.world().data("scenes"))
                if (scene["id"] == sceneId) found = scene;
        });
        return found;
    }

    bool survivesBattle(const std::string& account, int sceneId, Outing& outing) {
        const Json setUp = ok("battleQueueService", "getPlayerBattleQueueInfo", {m_server.player(account).id, sceneId});
        // The first command only sets the battle up; this one fights it. Health is read from the
        // cards afterwards, since map battles leave their wounds there.
        const Json replay = ok("battleQueueService", "getBattleInfo", {setUp["bid"].get<int>()});
        m_server.arrange(account, [&](Game& game, Player& player) {
            // The share is that of the whole team, not of its weakest card: 300 left of 400 and 0
            // left of 600 give 300 / 1000 = 0.3. Substitutes, listed under "slave", are not
            // counted.
            double left = 0, full = 0;
            for (const Json& fighter : setUp["self"]) {
                left += healthOf(game.world(), player.card(fighter["playerCardId"]));
                full += statsOf(game.world(), player.card(fighter["playerCardId"])).hp;
            }
            outing.closestCall = std::min(outing.closestCall, left / full);
        });
        // A victory in which the hero fell does not count, since a fallen hero cannot fight the
        // next battle.
        return replay["report"]["winner"] == 1 && !m_server.player(account).hero().fallen;
    }

    static void fillTeam(Game& game, Player& player) {
        // Tuples compare from left to right: the hero comes before all others, then higher
        // quality, then higher level. This secures the hero a place, without which a team is not
        // valid.
        const auto rank = [&](const Card& card) {
            return std::tuple(card.hero, game.world().card(card.kind).quality, card.level);
        };
        player.cards.sort([&](const Card& a, const Card& b) { return rank(a) > rank(b); });
        auto card = player.cards.begin();
        // When the cards run out, the remaining slots get 0, which stands for an empty place.
        for (Slot& slot : player.team(player.mainTeam).slots) slot = {card == player.cards.end() ? 0 : (card++)->id};
    }
};

TEST_F(Campaign, EveryHeroGetsThroughTheSecondStageAtTheFirstTry) {
    for (const int role : {0, 1, 2}) {
        const std::string account = "hero" + std::to_string(role);
        graduate(account, role);
        // One walk for each of the three scenes; a single defeat would make it 4.
        EXPECT_EQ(playOn(account, kFirstSceneAfterTutorial, kFirstSceneOfThirdStage), 3) << account;
    }
}

TEST_F(Campaign, TheStoryCanBeFinishedWithAFewRetries) {
    constexpr int kScenes = 9;
    graduate("ann", 0);
    // Nine scenes need at least nine walks, so the limit of 18 leaves room for nine defeats in
    // all.
    EXPECT_LE(playOn("ann", kFirstSceneAfterTutorial, kFirstSceneAfterStory), 2 * kScenes);
}

TEST_F(Campaign, TheVeteranStrollsThroughTheStoryButCanLoseTheLastScene) {
    EXPECT_GT(play("veteran", kDragonsNest).closestCall, 0.9);

    // Chance decides, so the scene is repeated until it has been both won and lost, at most 20
    // times. The set sorts false before true, as the expectation lists them.
    constexpr int kMostTries = 20;
    std::set<bool> outcomes;
    for (int tries = 0; tries < kMostTries && outcomes.size() < 2; ++tries)
        outcomes.insert(play("veteran", kLastScene).passed);
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
}

}  // namespace
}  // namespace sandbox
