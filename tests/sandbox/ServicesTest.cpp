/*
 * Calls the sandbox's commands as a client would and checks their replies against the stored
 * state. Most tests first arrange a player directly, then call a command and read the player
 * again. Player values taken from the server are snapshots, so one taken before a command can be
 * compared with one taken after it. The clock moves only when a test advances it, in seconds.
 * Refusals are checked as closely as successes, since a refused command must leave nothing behind.
 */
#include "tests/sandbox/SandboxTest.h"

namespace sandbox {
namespace {

constexpr int kMinute = 60;
constexpr int kDay = 24 * 60 * kMinute;

using ServicesTest = SandboxTest;

// A record known only to these tests, so that creating, finding and erasing can be tried without
// disturbing the records of the game.
struct Note {
    int value = 0;
};
SANDBOX_RECORD(Note, value)

TEST_F(ServicesTest, ATransactionKeepsAllOfItsChangesOrNone) {
    const int gold = m_server.player("veteran").gold;
    m_server.transact([](Game& game) { game.state<Note>(1).value = game.state<Note>(2).value = 7; });
    // The first two steps succeed and the last asks for one coin more than there is. The refusal
    // must therefore undo an erased record and a payment that had already gone through.
    const auto overspend = [](Game& game) {
        game.erase<Note>(1);
        veteran(game).spendGold(1);
        veteran(game).spendMoney(veteran(game).money + 1);
    };
    EXPECT_THROW(m_server.transact(overspend), Refusal);
    EXPECT_EQ(m_server.player("veteran").gold, gold);

    m_server.transact([](Game& game) {
        EXPECT_EQ(game.state<Note>(1).value, 7);
        game.erase<Note>(2);
        // Asking for the state of an id that has no record creates one, so this bare call is
        // enough to make note 3 appear below.
        game.state<Note>(3);
        // Within the same transaction the listing already lacks note 2 and has note 3, and it
        // points to the same objects that find returns.
        EXPECT_THAT(game.all<Note>(), testing::ElementsAre(game.find<Note>(1), game.find<Note>(3)));
    });
    // A new transaction shows that the erasure was kept and not merely visible to the one that
    // made it.
    m_server.transact([](Game& game) { EXPECT_EQ(game.find<Note>(2), nullptr); });
}

TEST_F(ServicesTest, TheWorldNamesOnlyWhatItDefines) {
    m_server.transact([](Game& game) {
        const World& world = game.world();
        std::set<int> ids;
        for (const CardKind& kind : world.cards()) {
            // The insertion reports false for an id seen before, which exposes two kinds of card
            // sharing one id.
            EXPECT_TRUE(ids.insert(kind.id).second) << kind.name;
            // Describing a sample card makes the world look up what the kind refers to, so a
            // broken reference shows up as an exception.
            EXPECT_NO_THROW(describe(world, sampleCard(world, kind.id))) << kind.name;
        }
        for (const Json& reward : world.data("presents").at("daily")) EXPECT_NO_THROW(itemsOf(world, reward));
        for (const char* list : {"level", "spending", "codes"})
            for (const Json& reward : world.data("presents").at(list)) EXPECT_NO_THROW(itemsOf(world, reward));
    });
}

TEST_F(ServicesTest, ANewcomerChoosesAHeroAndLeavesTheTutorial) {
    // The first call creates the player and later ones find it again, so the lambda also serves to
    // read the current login reply.
    const auto login = [&] { return ok("loginService", "login", {"ann", "secret", "tmk"}); };
    const Json first = login();
    const int id = first["playerId"];
    EXPECT_EQ(first["isHero"], 0);

    // Role, name and expected text. Roles 3 and -1 lie just outside the valid 0 to 2, and the byte
    // \xff never occurs in valid UTF-8. The accented name accepted below shows that letters beyond
    // ASCII are fine.
    const std::tuple<int, std::string, std::string> refused[] = {
        {3, "Ann", "There is no such hero."},      {-1, "Ann", "There is no such hero."},
        {1, "Rival", "That name is taken."},       {1, "  ", "That name cannot be used."},
        {1, "A\xff", "That name cannot be used."}, {1, std::string(21, 'a'), "That name is too long."},
    };
    for (const auto& [role, name, text] : refused)
        EXPECT_EQ(refusal("playerCardService", "addHeroPlayerCard", {id, role, name}), text);
    // Succeeds only if none of the refused attempts has left a hero behind.
    ok("playerCardService", "addHeroPlayerCard", {id, 1, "Zoé"});
    EXPECT_EQ(refusal("playerCardService", "addHeroPlayerCard", {id, 1, "Ann"}), "You already have a hero.");

    const Json info = ok("playerService", "getPlayerLoginInfo", {id});
    EXPECT_EQ(info["player"]["playerName"], "Zoé");
    EXPECT_EQ(info["playercard"][0]["cardName"], "Seraphine");
    EXPECT_EQ(info["playercard"][0]["isHero"], 1);

    ok("playerService", "updateGuide", {id, 4, 2});
    refusal("playerService", "updateGuide", {id, 33, 1});
    EXPECT_EQ(login()["isHero"], 1);
    // The guide travels as JSON text inside a string, so it is parsed a second time. Entry 4 holds
    // the 2 saved above, and the refused step 33 has not disturbed it.
    EXPECT_EQ(Json::parse(login()["guide"].get<std::string>())[4], 2);

    const Json graduation = ok("playerService", "deleteGuide", {id});
    // Leaving the tutorial takes back the second card, which was only lent, and must also clear
    // its place in the team; otherwise the formation would name a card the player no longer has.
    EXPECT_EQ(graduation["removePlayerCard"], Json::array({info["playercard"][1]["playerCardId"]}));
    EXPECT_EQ(graduation["formation"]["team"][0]["deployment"][3]["cid"], 0);
    // Repeating the command gives no second set of cards. The hero and the cards given the first
    // time are all that the player owns.
    EXPECT_TRUE(ok("playerService", "deleteGuide", {id})["card"].empty());
    EXPECT_EQ(m_server.player("ann").cards.size(), 1 + graduation["card"].size());
}

TEST_F(ServicesTest, AStoreUserIsTheSamePlayerEachTimeAndNobodyElse) {
    const Json id = ok("ucService", "getUcId", {"veteran", 1})["playerId"];
    // The store is part of the identity: a store user called "veteran" is neither the sandbox
    // account of that name nor the user of the same name in another store.
    EXPECT_NE(id, m_veteran);
    EXPECT_EQ(ok("ucService", "getUcId", {"veteran", 1})["playerId"], id);
    EXPECT_NE(ok("miService", "getUid", {"veteran", "b", "c", 1})["playerId"], id);
    refusal("ucService", "getUcId", {"", 1});
}

TEST_F(ServicesTest, StaminaAndEnergyRecoverByTheClock) {
    m_server.advanceTime(kDay);  // a full gauge saves nothing up
    // Leaves 20 of 30 stamina and 1 of 3 energy, with both gauges starting to recover from this
    // moment.
    m_server.arrange("veteran", [](Player& player) {
        player.spendStamina(10);
        player.spendEnergy(2);
    });
    // Seconds to pass, then the stamina and energy expected. Stamina gains one every 5 minutes and
    // energy one every 15, and part of an interval is kept between readings: after 12 minutes
    // stamina is 22, and 3 more minutes complete the third interval and the first for energy. The
    // whole day at the end shows that both stop at their maximum.
    const std::array<int, 3> steps[] = {
        {5 * kMinute - 1, 20, 1}, {1, 21, 1}, {7 * kMinute, 22, 1}, {3 * kMinute, 23, 2}, {kDay, 30, 3}};
    for (const auto& [seconds, stamina, energy] : steps) {
        m_server.advanceTime(seconds);
        EXPECT_EQ(ok("playerService", "getPlayerStaminaAndEnergy", {m_veteran}),
                  (Json{{"stamina", stamina}, {"energy", energy}}));
    }
}

TEST_F(ServicesTest, ARewardIsGivenAndDescribedAsTheClientAppliesIt) {
    m_server.arrange("ann", [](Game& game, Player& player) {
        // A copy, because grant changes the player in place.
        const Player before = player;
        const Json box = grant(game, player, {.money = 5, .gold = 7, .destiny = 2, .props = {{7, 3}}}, Box::Red);
        EXPECT_EQ(box, Json::parse(R"({"redBoxMoney": [5], "redBoxGold": [7], "redDestiny": [{"num": 2, "countNum": 2}],
                                       "redBoxTreasure": [{"treasureId": 7, "num": 3}]})"));
        EXPECT_EQ(player.money - before.money, 5);
        EXPECT_EQ(player.gold - before.gold, 7);
        EXPECT_EQ(player.propCount(7), 3);

        // Leaves room for exactly one more card, so of the two granted the first goes to the bag
        // and the second to the warehouse.
        player.cardCapacity = static_cast<int>(player.cards.size()) + 1;
        const Json cards = grant(game, player, {.cards = {201, 201}})["card"];
        EXPECT_EQ((Json{cards[0]["isHave"], cards[0]["isWarehouse"], cards[1]["isHave"], cards[1]["isWarehouse"]}),
                  (Json{0, 0, 1, 1}));
        EXPECT_EQ(player.warehouse.at(0).card.id, cards[1]["playerCardId"]);

        // Levels 1 and 2 take 100 and 140, and each adds 6% to Aldric's 520 health.
        player.stamina.value = 0;
        // The 250 experience pay for both levels, 100 + 140 = 240, and 10 remain at level 3. Two
        // gains of 6% of 520 come to 62.4, reported as 62.
        const Json hero = grant(game, player, {.experience = 250})["upgradeCard"][0];
        EXPECT_EQ((Json{hero["level"], hero["exp"], hero["addHp"]}), (Json{3, 10, 62}));
        // Gaining a level refills the stamina that was set to 0 above.
        EXPECT_EQ(player.stamina.value, kMaxStamina);
    });
}

TEST_F(ServicesTest, PendingRewardsComeOnceAndOnTheirOccasion) {
    const auto pending = [&](Occasion when) {
        return ok("playerRewadMsgService", "getRewardMsg", {m_veteran, static_cast<int>(when)});
    };
    // With nothing pending the reply is null, not an empty list.
    EXPECT_EQ(pending(Occasion::Hub), nullptr);
    m_server.arrange("veteran", [](Game& game, Player& player) {
        postReward(game, player, Occasion::Payment, {.money = 9});
        postReward(game, player, Occasion::LevelUp, {.gold = 4});
    });
    // Asking on one occasion hands over only what belongs to it. The level-up reward stays behind
    // and is given at the hub, which therefore also delivers rewards posted for another occasion.
    EXPECT_EQ(pending(Occasion::Payment), Json::parse(R"([{"money": [9]}])"));
    EXPECT_EQ(pending(Occasion::Payment), nullptr);
    EXPECT_EQ(pending(Occasion::Hub), Json::parse(R"([{"gold": [4]}])"));

    // Each new day marks one more login present: the first pass finds day 0 taken, the second day
    // 1. A second visit on the same day brings nothing.
    for (const int day : {0, 1}) {
        m_server.advanceTime(kDay);
        EXPECT_EQ(pending(Occasion::Hub)[0]["presentlogin"][0]["data"][day]["status"], 1);
        EXPECT_EQ(pending(Occasion::Hub), nullptr);
    }

    m_server.arrange("ann", [](Player& player) { player.hero().level = 10; });
    // Taken after the level is raised but before the reward is fetched, so the differences below
    // hold the level present alone, given once despite two calls.
    const Player before = m_server.player("ann");
    EXPECT_TRUE(ok("playerRewadMsgService", "getRewardMsg", {before.id, 1})[0].contains("presentlevel"));
    EXPECT_EQ(ok("playerRewadMsgService", "getRewardMsg", {before.id, 1}), nullptr);
    EXPECT_EQ(m_server.player("ann").gold - before.gold, 3000);
    EXPECT_EQ(m_server.player("ann").money - before.money, 100);
}

TEST_F(ServicesTest, AGiftCodeWorksOnce) {
    const std::size_t parcels = m_server.player("veteran").warehouse.size();
    EXPECT_EQ(refusal("codeService", "checkActiveCode", {"nope", m_veteran}), "That code is not valid.");
    ok("codeService", "checkActiveCode", {"dragon", m_veteran});
    // Upper and lower case count as the same code, so a change of case does not make it usable
    // again.
    EXPECT_EQ(refusal("codeService", "checkActiveCode", {"DRAGON", m_veteran}), "You have already used that code.");
    // The gift arrives as one parcel in the warehouse, and the two refused attempts add none.
    EXPECT_EQ(m_server.player("veteran").warehouse.size(), parcels + 1);
}

TEST_F(ServicesTest, PiecesAreUsedUpForWhatTheyMake) {
    m_server.arrange("veteran", [](Player& player) {
        // Replaces all pieces and props, so the exact comparisons at the end can cover the whole
        // maps.
        player.pieces = {{303, 25}};
        player.props = {{40, 7}};
    });
    EXPECT_EQ(ok("playerChipService", "getPlayerChipList", {m_veteran})[0]["param"], "303_20_3_1000");
    const Json card = ok("playerChipService", "fusionForCardChip", {m_veteran, 303, 1});
    // Kind and number used up: 20 of the 25 pieces go, and 5 remain.
    EXPECT_EQ(card["deleteChipIds"], "303_20");
    EXPECT_EQ(
        ok("playerCardService", "getMyCardInfo", {card["reward"]["card"][0]["playerCardId"].get<int>()})["cardId"],
        303);
    // Takes 5 of the 7 props numbered 40, leaving 2, and makes one prop 17.
    EXPECT_EQ(ok("playerBackpackService", "fusionForChip", {m_veteran, 40, 1})["deleteTreasureIds"], "40_5");

    // What is left is too little for even one more. Counts of 0 and -1 must be refused as well,
    // since a negative count would otherwise turn the price into a gain.
    for (const int count : {1, 0, -1}) {
        refusal("playerChipService", "fusionForCardChip", {m_veteran, 303, count});
        refusal("playerBackpackService", "fusionForChip", {m_veteran, 40, count});
    }
    EXPECT_EQ(m_server.player("veteran").pieces, (std::map<int, int>{{303, 5}}));
    EXPECT_EQ(m_server.player("veteran").props, (std::map<int, int>{{17, 1}, {40, 2}}));
}

TEST_F(ServicesTest, OnlyASoundTeamIsSavedAndItsFatesCount) {
    int courser = 0;
    m_server.arrange("ann", [&](Game& game, Player& player) { courser = addCard(player, makeCard(game, 202)).id; });
    // Taken after the courser was added. The price of the formations is later measured against the
    // money in this snapshot.
    const Player ann = m_server.player("ann");
    const int hero = ann.hero().id;
    // Builds a team with a single position as the JSON text the commands expect: "cid" is the card
    // in front, "sid" its substitute, and 0 means none.
    const auto column = [](int x, int card, int substitute) {
        return Json::array({{{"x", x}, {"cid", card}, {"sid", substitute}}}).dump();
    };

    // Team, formation, positions and expected text. Each row breaks one rule only, so the text
    // shows which check answered.
    const std::tuple<int, int, std::string, std::string> refused[] = {
        {2, 1, column(0, courser, 0), "Your hero must be in the team."},
        {2, 1, column(0, hero, hero), "A card can take only one place in a team."},
        {2, 1, column(0, hero, m_server.player("rival").hero().id), "You do not have that card."},
        {2, 1, column(5, hero, 0), "There is no such position."},
        {2, 3, column(0, hero, 0), "You do not have that formation."},
        {4, 1, column(0, hero, 0), "There is no such team."},
    };
    for (const auto& [team, formation, positions, text] : refused)
        EXPECT_EQ(refusal("playerFormationService", "savePlayerTeam", {ann.id, team, formation, positions}), text);

    // Opens formation 3, refused above, which the saved team below relies on.
    ok("formationService", "openAllFormation", {ann.id});
    EXPECT_EQ(ann.money - m_server.player("ann").money, 300);

    // With the courser, Aldric has 15% more than his 128 attack.
    const std::string pair = column(0, hero, courser);
    // 15% of 128 is 19.2, counted as 19. The preview works on a team that is not saved, so the
    // card itself still shows 0 in the next line.
    EXPECT_EQ(ok("playerCardService", "previewCardInfo", {hero, pair})["fateAtk"], 19);
    EXPECT_EQ(ok("playerCardService", "getMyCardInfo", {hero})["fateAtk"], 0);
    EXPECT_EQ(ok("playerFormationService", "savePlayerFormationPos", {ann.id, 2, 3, pair})[0]["fateAtk"], 19);
    // Health counts for a fifth, 520 / 5 = 104, and the bonus from the fate is included: the sum
    // is 477.
    EXPECT_EQ(ok("playerService", "getPlayerPower", {ann.id}), 520 / 5 + 128 + 19 + 84 + 70 + 72);

    ok("battleQueueService", "updateBattleFormation", {ann.id, 0});
    const Json teams = ok("playerFormationService", "getPlayerFormationAndDeployment", {ann.id});
    EXPECT_EQ(teams["tid"], 2);
    // The command has made team 2 the current one and swapped card and substitute at position 0,
    // so the hero now waits behind the courser.
    EXPECT_EQ(teams["team"][1]["deployment"][0], Json::parse(column(0, courser, hero))[0]);
}

}  // namespace
}  // namespace sandbox
