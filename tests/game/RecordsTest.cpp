/*
 * Feeds short JSON texts to the game's records and checks what they keep, skip, sort or fill in.
 * Most cases load a record twice, or load a list and then a partial update, because the rules
 * differ: some fields are overwritten, some reset and some left alone. Missing fields and values
 * of the wrong type are part of the input, since a record must come out of them with defined
 * values.
 */
#include <gmock/gmock.h>

#include "Classes/model/Contract.h"
#include "Classes/model/Deployment.h"
#include "Classes/model/Destiny.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/SysMessage.h"
#include "Classes/model/Time.h"
#include "Classes/model/UpdateCard.h"
#include "engine/core/Log.h"

namespace {

using testing::ElementsAre;
using testing::Field;

Json json(std::string_view text) {
    // Documents stay here until the program ends, so that a Json handed out can go on referring to
    // its text's data. A list does not move its elements as it grows.
    static std::list<JsonDocument> documents;
    return documents.emplace_back(JsonDocument::parse(text)).root();
}

/// A record that also takes what the caller adds to each element.
struct Tagged {
    int id = 0;
    char tag = 0;
    Tagged(Json element, char extra) : id(element["id"].integer()), tag(extra) {}
};

TEST(Records, ALongListIsCutAtItsMostWithALineInTheLogAndAShortOneIsKeptWhole) {
    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    // A limit of 3 keeps ids 1 to 3 and logs one line; a limit of 5 is just met and logs nothing,
    // and neither does the object that is no list.
    const Json five = json(R"([{"id":1},{"id":2},{"id":3},{"id":4},{"id":5}])");
    const auto cut = loadRecords<Tagged>(five, 3, "test list", 'x');
    const auto whole = loadRecords<Tagged>(five, 5, "test list", 'y');
    const auto none = loadRecords<Tagged>(json(R"({"id":1})"), 3, "test list", 'z');
    // The sink writes to a local vector, so it has to be taken out before the test ends.
    engine::setLogSink({});

    EXPECT_THAT(cut, ElementsAre(Field(&Tagged::id, 1), Field(&Tagged::id, 2), Field(&Tagged::id, 3)));
    EXPECT_EQ(cut.back().tag, 'x');
    EXPECT_EQ(whole.size(), 5u);
    EXPECT_TRUE(none.empty()) << "an object is no list";
    EXPECT_THAT(lines, ElementsAre(testing::HasSubstr("test list: kept the first 3 of 5")));
}

TEST(Card, AListEntryLeavesTheDetailsAloneAndAnUpgradeResetsAllButTheFates) {
    cCardBag bag;
    bag.AddCard(json(R"({"playerCardId":7,"atk":50,"level":2,"fateAtk":5,"fate":[{"id":1}],"strengthenNum":"1:2"})"));
    const engine::Ref<stCard> card = bag.GetCardByID(7);

    // For card 7 the level goes from 2 to 3, while atk stays 50 and strengthenNum stays "1:2".
    // Card 8 is new to the bag and a hero, so its atk is read.
    EXPECT_EQ(bag.UpdateCardBaseData(json(R"([{"playerCardId":7,"atk":99,"level":3,"strengthenNum":4},
                                              {"playerCardId":8,"isHero":1,"atk":70}])")),
              2);
    EXPECT_EQ(std::tuple(card->atk, +card->level, card->strengthenNum), std::tuple(50, 3, "1:2"));
    EXPECT_EQ(bag.GetFirstHeroCard()->atk, 70) << "a hero is always read in full";

    // The upgrade text has no atk, which therefore falls to 0, but the missing fateAtk and fate
    // keep their 5 and their one entry.
    bag.UpgradeCard(json(R"({"playerCardId":7,"level":4})"), true);
    EXPECT_EQ(std::tuple(card->atk, +card->level, card->fateAtk, card->fates.size()), std::tuple(0, 4, 5, 1u));

    EXPECT_TRUE(bag.DelCardByID(7));
    // Card 8 is the only one left, at position 0, so position 1 is past the end and gives null.
    EXPECT_EQ(bag.GetCardByPos(1), nullptr);
    EXPECT_EQ(card->level, 4) << "whoever holds a card can still read it";
}

TEST(Card, ASkillUpdateFindsItsSkillAndListsOfAnotherTypeAreNotRead) {
    stCard card(
        json(R"({"skill":[{"playerCardSkillId":1,"Level":1,"baseProp":9},{"playerCardSkillId":2,"Level":1}]})"));
    // Skills are matched by playerCardSkillId: the first takes level 5 but keeps its baseProp of
    // 9, and the unknown id 3 is not added.
    card.UpdateSkillData(json(R"([{"playerCardSkillId":1,"Level":5,"baseProp":0},{"playerCardSkillId":3,"Level":8}])"));
    EXPECT_THAT(card.skills, ElementsAre(Field(&stCardSkill::level, 5), Field(&stCardSkill::level, 1)));
    EXPECT_EQ(card.skills[0].baseProp, 9);

    card.fates.resize(1);
    for (const char* other : {"null", "{}", "3"}) {
        // A value that is not an array leaves the list as it is, so two skills and one fate
        // remain; it does not count as an empty list.
        card.LoadData(json(std::string(R"({"skill":)") + other + R"(,"fate":)" + other + "}"));
        EXPECT_EQ(std::pair(card.skills.size(), card.fates.size()), std::pair(2ul, 1ul)) << other;
    }
}

TEST(Card, ABattleReportKeepsItsGainsInsideTheCard) {
    const char* text = R"({"addExp":10,"addAtk":1,"card":{"playerCardId":3,"addAtk":2}})";
    // The text has addAtk twice: UpdateCard reads the 2 inside "card", cUpdateCardInfo the 1
    // beside it. Without a card the id is -1.
    EXPECT_EQ(UpdateCard(json(text)).addAtk, 2);
    EXPECT_EQ(cUpdateCardInfo(json(text)).addAtk, 1);
    EXPECT_EQ(UpdateCard(json("{}")).cardId, -1);
}

TEST(Backpack, CountsMergeAndNeverGoNegativeOrWrap) {
    TreasurepackList backpack;
    backpack.addTreasurepack(json(R"([{"treasureId":5,"num":2},{"treasureId":5,"num":3}])"));
    // Taking 9 from a pack of 5 is refused as a whole: the pack keeps 5 and does not drop to 0.
    backpack.removeNumById(5, 9);
    EXPECT_THAT(backpack.packs, ElementsAre(Field(&Treasurepack::num, 5)));
    // 5 plus a number far beyond int stops at INT_MAX, and setting -3 below gives 0.
    backpack.addOneTreasurepack(json(R"({"treasureId":5,"num":1e30})"));
    EXPECT_EQ(backpack.countOf(5), INT_MAX);
    backpack.newNumById(5, -3);
    EXPECT_EQ(backpack.countOf(5), 0);

    // The value of isTrade stands in for a missing isGift, but an isGift that is present wins,
    // even when it is 0.
    EXPECT_TRUE(Treasure(json(R"({"isTrade":1})")).isGift);
    EXPECT_FALSE(Treasure(json(R"({"isTrade":1,"isGift":0})")).isGift);
}

TEST(Records, ListsAreSortedByTheirOwnRules) {
    // Contracts run from the highest sid down, formation items from the lowest x up.
    EXPECT_EQ(ContractList(json(R"({"pleasegod":[{"sid":5},{"sid":9}]})")).contracts.front().sid, 9);

    const Formation formation(json(R"({"pos":[{"x":3},{"x":1},{"x":2}]})"));
    EXPECT_EQ(formation.name, "untitled formation");
    EXPECT_THAT(formation.items,
                ElementsAre(Field(&FormationItem::x, 1), Field(&FormationItem::x, 2), Field(&FormationItem::x, 3)));

    SysMessageList waiting;
    waiting.addData(json(R"({"msg":[{"id":1,"type":1,"count":2},{"id":2,"type":2}]})"));
    waiting.addData(json(R"({"msg":[{"id":1,"type":1}]})"));
    // The message of type 2 stands ahead of type 1 although it arrived later, and id 1 appears
    // twice.
    EXPECT_THAT(waiting.messages,
                ElementsAre(Field(&SysMessage::id, 2), Field(&SysMessage::id, 1), Field(&SysMessage::id, 1)));
}

TEST(Records, ADestinyIsReadFromItsText) {
    // The fields of des are read by position. In "10::5::::20" the first is hp 10, the third agi 5
    // and the seventh pointCost 20; the eighth is missing, so goldCost is 0.
    PlayerDestiny tree(json(R"({"info":{"type":3,"typeStart":{"1":1,"3":0},
                                        "1":[{"id":1,"des":"10:20:30:40:50:7:100:200"},{"id":2,"des":"10::5::::20"}]}})"));
    const auto gains = [&](int id) {
        const Destiny& point = *tree.getDestinyList(1)->findById(id);
        return std::array{point.hp, point.atk, point.agi, point.def, point.mag, point.pointCost, point.goldCost};
    };
    EXPECT_THAT(gains(1), ElementsAre(10, 20, 30, 40, 50, 100, 200));
    EXPECT_THAT(gains(2), ElementsAre(10, 0, 5, 0, 0, 20, 0)) << "an empty field keeps its place";
    // Type 2 is not in typeStart and counts as finished, 1. Type 4 lies beyond the info's type of
    // 3 and gives -1.
    EXPECT_THAT(
        (std::array{tree.getTypeStatus(1), tree.getTypeStatus(2), tree.getTypeStatus(3), tree.getTypeStatus(4)}),
        ElementsAre(1, 1, 0, -1))
        << "a type that typeStart leaves out is finished";
}

TEST(Records, DaysOfTheYear) {
    // Months count from 0 and dates from 1, in a year of 365 days: day 59 is 31 + 28, so month 1,
    // date 28. Day 366 runs over into month 12, and day 0 maps to month 0, date 0; both must
    // convert back.
    for (const auto [day, month, date] : {std::array{0, 0, 0}, {59, 1, 28}, {60, 2, 1}, {366, 12, 1}}) {
        Time time;
        DayToMD(day, time);
        EXPECT_EQ(std::pair(time.month, time.date), std::pair(month, date));
        EXPECT_EQ(Time::MDToDay(time), day);
    }
    // The year counts from 1900, and the missing month is 0, January.
    EXPECT_EQ(Time(json(R"({"year":113,"date":5,"hours":7,"minutes":3})")).GetStringYMDHM(), "2013-01-05 07:03");
}

}  // namespace
