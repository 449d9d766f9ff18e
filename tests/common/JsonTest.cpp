/*
 * Checks how JSON is read, converted and built. Reading is forgiving: a lookup that fails yields a
 * value that can be asked further and ends in the fallback, while damaged text makes the document
 * itself false. The typed reads report success and leave their target alone on a mismatch.
 */
#include "common/json/Json.h"

#include <gmock/gmock.h>

#include <climits>

TEST(Json, WhatIsMissingOrOfAnotherTypeReadsAsTheFallback) {
    const auto reply =
        JsonDocument::parse(R"({"errorCode": 0, "msg": {"cards": [{"id": 7}, {"id": "8"}], "n": null}})");
    const Json cards = reply["msg"]["cards"];
    EXPECT_EQ(cards[0]["id"].integer(), 7);
    EXPECT_EQ(cards[1]["id"].integer(-1), -1);
    // Index 2 is past the end, yet the chain of lookups goes on from it and ends in the fallback.
    EXPECT_EQ(cards[2]["id"][-1].text("none"), "none");
    EXPECT_EQ(std::distance(cards.begin(), cards.end()), 2);
    // An object has members but no elements, so iterating it directly visits nothing.
    EXPECT_EQ(reply["msg"].begin(), reply["msg"].end());
    EXPECT_EQ(reply["msg"].members().at(1).first, "n");
    EXPECT_TRUE(reply["msg"]["n"].exists());
    EXPECT_TRUE(reply["ERRORCODE"].isNumber());

    for (const char* damaged : {"", "{", R"({"a":)", "[1,"}) EXPECT_FALSE(JsonDocument::parse(damaged)) << damaged;
    // Nesting this deep has to be refused rather than exhaust the stack.
    EXPECT_FALSE(JsonDocument::parse(std::string(100000, '[')));
}

TEST(Json, ReadAssignsOnlyTheExpectedType) {
    const auto record = JsonDocument::parse(R"({"number": 3.9, "text": "5", "flag": true})");
    int number = -1;
    std::string text = "old";
    bool flag = false;
    // Each read must return false for the next to run, so all four are tried.
    EXPECT_FALSE(record.root().read("text", number) || record.root().read("number", text) ||
                 record.root().read("number", flag) || record.root().read("missing", number));
    EXPECT_EQ(std::tuple(number, text, flag), std::tuple(-1, "old", false));

    EXPECT_TRUE(record.root().read("number", number) && record.root().read("text", text) &&
                record.root().read("flag", flag));
    EXPECT_EQ(std::tuple(number, text, flag), std::tuple(3, "5", true));
}

// As an id, -1 wraps to 0xFFFFFFFF; as an int, a number out of range stops at the nearest limit.
TEST(Json, NumbersBeyondAnInt) {
    const auto numbers = JsonDocument::parse("[4000000000, -1, 1e300, -1e999, 1700000000123]");
    EXPECT_EQ(numbers[0].id(), 4000000000u);
    EXPECT_EQ(numbers[1].id(), 0xFFFFFFFFu);
    EXPECT_EQ(numbers[2].integer(), INT_MAX);
    EXPECT_EQ(numbers[3].integer(), INT_MIN);
    EXPECT_EQ(numbers[4].integer64(), 1700000000123);
}

TEST(Json, BuildsAndCopiesDeeply) {
    JsonDocument list = JsonDocument::array();
    list.append("a\"").append(true).append(nullptr);
    JsonDocument tag = JsonDocument::object();
    // Setting "crc" again replaces its value but keeps its first place. The list is copied here,
    // so the 2 appended afterwards does not show in the tag.
    tag.set("crc", 1).set("list", list).set("crc", 4000000000u);
    list.append(2);
    EXPECT_EQ(tag.print(), R"({"crc":4000000000,"list":["a\"",true,null]})");
}
