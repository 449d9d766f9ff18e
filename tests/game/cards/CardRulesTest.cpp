/*
 * Checks how a card's id, form and file kind become a file name, how cards and card pieces are
 * ordered, and how a text of id and number pairs is parsed. Each test feeds fixed rows to the
 * functions and compares whole results. An order is written as a string of ids, so one misplaced
 * card changes the text.
 */
#include <gmock/gmock.h>

#include "Classes/logic/cards/CardSort.h"
#include "Classes/view/cards/cCardFlagment.h"
#include "Classes/view/cards/cCardSprite.h"

namespace {

using testing::ElementsAre;

TEST(CardNames, FollowTheFormAndTheKindOfFile) {
    struct Case {
        uint32_t id;
        unsigned form;
        eCardType type;
        std::string name;
    };
    // Only the picture names contain the id: for id 1012 in form 12 the picture is
    // role/1012_head_big_suprise, but the placeholder is role/load_head_big. Combinations without
    // a name, such as form 29 or kNoCardPicture, give an empty string.
    const Case cases[] = {
        {1012, 18, eCardType::Picture, "role/1012_head"},
        {1012, 12, eCardType::Picture, "role/1012_head_big_suprise"},
        {1012, 12, eCardType::Placeholder, "role/load_head_big"},
        {7, 27, eCardType::Placeholder, "treasure/load_small"},
        {3, 28, eCardType::Picture, "title/3"},
        {0, 26, eCardType::Background, "treasure/normalBg"},
        {1, 12, eCardType::Background, ""},
        {1, 12, eCardType::Frame, "role/talkFrame_head_big"},
        {4, 18, eCardType::Frame, ""},
        {5, 18, eCardType::Background, ""},
        {1012, 29, eCardType::Picture, ""},
        {kNoCardPicture, 0, eCardType::Picture, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(g_GetCardMidName(c.id, eCardForm{c.form}, c.type), c.name);

    // When a fifth argument is given it replaces the extension in the fourth, so .pkm with .zip
    // ends in .zip alone.
    EXPECT_EQ(g_GetCardFullName(eCardType::Picture, "role/1", "card_etc/", ".pkm", ".zip"),
              "content/card/card_etc/role/1.zip");
    EXPECT_EQ(g_GetCardFullName(eCardType::Frame, "role/f", "card_png/", ".png"),
              "content/ui/card/card_png/role/f.png");

    std::vector<std::string> suffixes;
    EXPECT_TRUE(cCardSprite::GetCardSuffix(eCardForm{0}, eCardForm{7}, suffixes));
    EXPECT_THAT(suffixes, ElementsAre("", "_normal", "_big", "_boss", "_enemy"));
    EXPECT_FALSE(cCardSprite::GetCardSuffix(eCardForm{0}, eCardForm{29}, suffixes));
}

TEST(CardSort, EachChoiceHasItsOrderAndTieBreaks) {
    struct Values {
        uint16_t level, quality, series, star;
        int16_t skill;
    };
    CardList cards;
    for (const Values& v :
         {Values{10, 2, 1, 1, 0}, {10, 3, 1, 1, 4}, {10, 3, 2, 1, 2}, {5, 3, 9, 1, 3}, {30, 1, 1, 1, 1}}) {
        stCard& card = *cards.emplace_back(engine::make<stCard>());
        card.playerCardId = static_cast<int>(cards.size());
        std::tie(card.level, card.qualityId, card.seriesId, card.star) = std::tie(v.level, v.quality, v.series, v.star);
        // A card whose skill value is 0 keeps an empty skill list. The others get 9 as the first
        // skill's level, so only the second can tell them apart.
        if (v.skill == 0) continue;
        card.skills.resize(2);
        card.skills[0].level = 9;
        card.skills[1].level = v.skill;
    }
    // Choice 1 puts card 5 (level 30) first and card 4 (level 5) last; among the three at level
    // 10, card 1 has the lowest quality and card 3 beats card 2 by series. Choices 0 and 7 leave
    // the list as it was.
    const std::pair<int, std::string> cases[] = {{1, "53214"}, {2, "43215"}, {3, "24351"}, {4, "15342"},
                                                 {5, "32415"}, {6, "51324"}, {0, "12345"}, {7, "12345"}};
    for (const auto& [choice, expected] : cases) {
        // Each choice sorts a fresh copy, so it starts from 12345 and not from the order before
        // it.
        CardList sorted = cards;
        g_SortCards(sorted, choice);
        std::string order;
        for (const stCard* card : sorted) order += std::to_string(card->playerCardId);
        EXPECT_EQ(order, expected) << "choice " << choice;
    }
}

TEST(CardPieces, TheNearestToAWholeCardComeFirstAndTheUnpricedLast) {
    const stCardPiece five(JsonDocument::parse(R"({"num": 5})").root());
    const stCardPiece ten(JsonDocument::parse(R"({"num": 10})").root());
    // Compare num with the fourth value: row 5 has 5 against 4 and leads, rows 1 to 4 all stand at
    // one half, and row 0 has a zero there and ends up last. Within the half, row 4 with 10 of 20
    // precedes those with 5 of 10.
    std::vector<stCardPieceEx> rows{{0, &ten, 0, 0, 1, 9},   {1, &five, 0, 10, 1, 1}, {2, &five, 0, 10, 1, 1},
                                    {3, &five, 0, 10, 1, 2}, {4, &ten, 0, 20, 1, 1},  {5, &five, 0, 4, 1, 1}};
    std::ranges::sort(rows, compare_cardpiece);
    std::string order;
    for (const stCardPieceEx& row : rows) order += std::to_string(row.index);
    EXPECT_EQ(order, "543120");
}

TEST(CardPieces, MalformedEntriesAreSkipped) {
    std::vector<int> ids, nums;
    // Of the five entries, 7 has no underscore, x_1 no numeric id and 8_ no number. The two lists
    // stay parallel: id 4 goes with 30, id 9 with 2.
    EXPECT_TRUE(cExchangeLogic::ExplainParam("4_30;7;x_1;8_;9_2;", ids, nums));
    EXPECT_THAT(ids, ElementsAre(4, 9));
    EXPECT_THAT(nums, ElementsAre(30, 2));
    EXPECT_FALSE(cExchangeLogic::ExplainParam("", ids, nums));
}

}  // namespace
