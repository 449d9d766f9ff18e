/*
 * Checks the arithmetic and the ordering behind card growth: what an assisting card is worth, how
 * a refining reply is applied to a card, how fusion gains add up and how cards are listed for
 * fusion. Cards and replies are built from JSON in the shape the rules read, and the results are
 * compared number by number.
 */
#include "Classes/logic/growth/GrowthRules.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

engine::Ref<stCard> cardOf(const std::string& members) {
    return engine::make<stCard>(JsonDocument::parse("{" + members + "}").root());
}

TEST(GrowthRules, AnAssistIsWorthMoreTheFurtherItAndItsFirstSkillAreTrained) {
    const struct {
        const char* card;
        int experience;
        int cost;
    } cases[] = {
        {R"("level":50, "maxLevel":100, "skill":[{"Level":5, "MaxLevel":10}])", 400, 1616},
        {R"("level":50, "maxLevel":100, "skill":[{"Level":5, "MaxLevel":0}])", 250, 1526},
        {R"("level":50, "maxLevel":100, "marked":1)", 100, 1436},
        {R"("level":50, "maxLevel":0, "skill":[{"Level":5, "MaxLevel":10}])", 100, 1436},
    };
    for (const auto& each : cases) {
        const auto card = cardOf(std::string(R"("refineryExp":100, )") + each.card);
        EXPECT_EQ(refiningExperience(*card), each.experience) << each.card;
        EXPECT_EQ(refiningCost(*card), each.cost) << each.card;
    }
}

TEST(GrowthRules, ARefiningsListsSkipTheSkillsThatWereFinished) {
    // Skill 1 is already at 9 of 9, so the reply's first entries belong to skill 2 and the second
    // ones to skill 3. The gains are still keyed by the place in the card's own list, hence at(1)
    // and at(2).
    const char* card = R"("skill":[{"playerCardSkillId":1, "Level":9, "MaxLevel":9},
                                   {"playerCardSkillId":2, "Level":1, "MaxLevel":9},
                                   {"playerCardSkillId":3, "Level":4, "MaxLevel":9}])";
    // The text stops before the value of skillMaxExp, so that each call below can close it with
    // its own list.
    const std::string grown = R"({"skill":[{"playerCardSkillId":2, "Level":3, "MaxLevel":9, "Exp":7, "MaxExp":200},
                                           {"playerCardSkillId":3, "Level":4, "MaxLevel":9, "Exp":60, "MaxExp":180}],
                                  "addSkill":[[40, 0], [50, 0]], "skillMaxExp":)";
    const auto gains = applyRefining(*cardOf(card), JsonDocument::parse(grown + "[[100, 150], [180]]}").root());
    ASSERT_TRUE(gains);
    EXPECT_EQ(gains->at(1).startExp, 40);
    EXPECT_THAT(gains->at(1).maxima, ElementsAre(100, 150, 200));
    EXPECT_EQ(gains->at(2).startExp, 50);
    EXPECT_THAT(gains->at(2).maxima, ElementsAre(180, 180)) << "a skill whose level stays keeps the reply's step too";

    const auto other = cardOf(card);
    // With no steps to show, the result is empty, but the card has been changed by then: skill 2
    // went from level 1 to 3.
    EXPECT_FALSE(applyRefining(*other, JsonDocument::parse(grown + "[]}").root()));
    EXPECT_EQ(other->skills[1].level, 3) << "the skill grows even when that cannot be shown";
}

TEST(GrowthRules, AFusionGainThatIsNoNumberRepeatsTheOneBefore) {
    // The ten entries are two rows of five that are added up. The first row reads 0, 2, 2, 4, 5:
    // null has nothing before it to repeat and counts as 0, and "x" repeats the 2. With 10 to 50
    // this makes 10, 22, 32, 44, 55. Nine entries are refused.
    const auto result = FusionResult::read(JsonDocument::parse(R"({"add":[null,2,"x",4,5,10,20,30,40,50]})").root());
    ASSERT_TRUE(result);
    EXPECT_THAT(result->total(), ElementsAre(10, 22, 32, 44, 55));
    EXPECT_FALSE(FusionResult::read(JsonDocument::parse(R"({"add":[1,2,3,4,5,6,7,8,9]})").root()));
}

TEST(GrowthRules, TheFusionOrderPutsSeriesWithAFullyGrownCardFirst) {
    CardList cards;
    for (const char* card :
         {R"("playerCardId":1, "seriesId":1, "qualityId":1, "level":1)",
          R"("playerCardId":2, "seriesId":1, "qualityId":2, "level":1)",
          R"("playerCardId":3, "seriesId":2, "level":30)", R"("playerCardId":4, "seriesId":2, "Star":2, "level":1)",
          R"("playerCardId":5, "seriesId":3, "level":30)"})
        cards.push_back(cardOf(std::string(R"("maxLevel":30, )") + card));
    // Card 5 is fully grown but the only one of its series, so it is dropped before the sort.
    // Series 2 then leads because card 3 is at level 30 of 30; inside it card 4 comes first with
    // its higher star, and in series 1 card 2 with its higher quality.
    dropLoneCards(cards);
    sortForFusion(cards);

    std::vector<int> ids;
    for (const stCard* card : cards) ids.push_back(card->playerCardId);
    EXPECT_THAT(ids, ElementsAre(4, 3, 2, 1));
}

}  // namespace
