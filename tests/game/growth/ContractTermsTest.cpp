/*
 * Checks the terms of a contract: which draw buttons it offers and for how many draws, how item
 * texts are read, and how long its countdown runs. Contracts are built from short JSON members and
 * passed to the functions together with the items held or the current time.
 */
#include "Classes/logic/summon/ContractTerms.h"

#include <gtest/gtest.h>

#include "Classes/model/Contract.h"

namespace {

using Choice = DrawOffer::Choice;

Contract contractOf(const std::string& members) {
    return Contract(JsonDocument::parse("{" + members + "}").root());
}

TEST(ContractTerms, TheButtonsFollowFromTheTypeAndTheItemsHeld) {
    const struct {
        const char* terms;
        int held;
        Choice choice;
        int count;
    } cases[] = {
        {R"("type":0, "num":10, "money":900)", 0, Choice::Both, 10},
        {R"("type":0, "num":1, "isNum":1)", 0, Choice::Single, 1},
        {R"("type":0, "num":5, "isNum":1)", 0, Choice::Multiple, 5},
        {R"("type":0, "num":10)", 9, Choice::Single, 1},
        {R"("type":0, "num":10)", 10, Choice::Both, 10},
        {R"("type":1, "num":10)", 1, Choice::Single, 1},
        {R"("type":1, "num":10)", 3, Choice::Both, 3},
        {R"("type":1, "num":10)", 11, Choice::Both, 10},
        {R"("type":1, "num":10)", 0, Choice::Both, 10},
        {R"("type":0, "num":10, "isNum":2)", 0, Choice::None, 10},
        {R"("type":2, "num":10)", 0, Choice::None, 10},
    };
    for (const auto& each : cases) {
        const DrawOffer offer = DrawOffer::of(contractOf(each.terms), each.held, 0);
        EXPECT_EQ(offer.choice, each.choice) << each.terms << " holding " << each.held;
        EXPECT_EQ(offer.count, each.count) << each.terms << " holding " << each.held;
    }
}

TEST(ContractTerms, ARepliesItemCountNeedsACommaAndAContractsMustHaveNone) {
    // The two formats differ only in the closing comma, so a text given to the wrong parser yields
    // -1 and not a plausible number.
    EXPECT_EQ(contractLoadingRetrunId("15_3,"), 15);
    EXPECT_EQ(contractLoadingRetrunId("15"), -1);
    EXPECT_EQ(contractLoadingRetrunNum("15_3,"), 3);
    EXPECT_EQ(contractLoadingRetrunNum("15_3"), -1);
    EXPECT_EQ(signContractPageRetrunNum("15_3"), 3);
    EXPECT_EQ(signContractPageRetrunNum("15_3,"), -1);
}

TEST(ContractTerms, CountdownsRunToMidnightInTheServersZoneOrToTheEndDate) {
    // This is 16:00 UTC, which is midnight eight hours further east. A full day of 86,400 seconds
    // therefore starts here, and one second earlier just 1 is left.
    constexpr uint32_t kFourInTheAfternoonUtc = 1'700'064'000;
    const Contract daily = contractOf(R"("isTime":1, "isDayRefresh":1)");
    EXPECT_EQ(contractTimeLeft(daily, kFourInTheAfternoonUtc), 86'400);
    EXPECT_EQ(contractTimeLeft(daily, kFourInTheAfternoonUtc - 1), 1);

    const Contract dated = contractOf(R"("isTime":1, "limitiNum":2, "endDate":5000)");
    EXPECT_EQ(contractTimeLeft(dated, 4000), 1000);
    // Once the end date has passed there is no value at all, not zero or a negative number.
    EXPECT_EQ(contractTimeLeft(dated, 5001), std::nullopt);
}

}  // namespace
