/*
 * Covers the text helpers: formatting, splitting, replacing, number and address checks, UTF-8
 * conversion, coordinate markup and the string table. Most cases pin down edges where helpers that
 * look alike differ, such as whether empty pieces are kept or old results cleared. The string
 * table test also writes packaged XML files and resets the shared loader at its end.
 */
#include <gmock/gmock.h>

#include "common/text/CoordMarkup.h"
#include "common/text/ResourceLoader.h"
#include "common/text/StringUtils.h"
#include "common/text/Utf8.h"
#include "tests/peers/Device.h"

using namespace nsCommon;
using testing::ElementsAre;

TEST(StringFormat, FormatsLikePrintf) {
    // As a float, 2.55 is slightly below its decimal value and so rounds to 2.5.
    EXPECT_EQ(StringFormat("%s has %03d%% of %.1f", std::string("Ash"), 7, 2.55f), "Ash has 007% of 2.5");
    // The star takes its width, 3, from the arguments before the 9 is printed.
    EXPECT_EQ(StringFormat("[%-4s|%4.2s|%+d|%c|%*d]", "a", "bcd", 5, 'x', 3, 9), "[a   |  bc|+5|x|  9]");
    // The same 32 bits are read with the other sign: 4000000000 - 4294967296 = -294967296.
    EXPECT_EQ(StringFormat("%u %d %08lX", -1, 4000000000u, 0xBEEFu), "4294967295 -294967296 0000BEEF");
    EXPECT_EQ(StringFormat("%lld %.0f", int64_t{1700000000123}, 1700000000123.0), "1700000000123 1700000000123");
}

TEST(StringFormat, AFormatThatDoesNotMatchIsHarmless) {
    // The argument's own type decides how it is read, so a number given to %s or a text given to
    // %d still prints.
    EXPECT_EQ(StringFormat("%s %d %f %d", 12, "text", 3, 4.9), "12 text 3.000000 4");
    // %n is copied out without using up the argument, and a specifier with none left stays as
    // written.
    EXPECT_EQ(StringFormat("%n %d %s 100%", 1), "%n 1 %s 100%");
    EXPECT_EQ(StringFormat("%s.", static_cast<const char*>(nullptr)), ".");
    // The result is cut at 16383 characters, whatever width or text is asked for.
    EXPECT_EQ(StringFormat("%99999999999d%s", 1, std::string(20000, 'x')).size(), 16383u);
}

TEST(Text, Splitting) {
    std::vector<std::string> pieces{"old"};
    EXPECT_TRUE(StringToKen("a,,b,", ",", pieces));
    EXPECT_THAT(pieces, ElementsAre("a", "b"));
    // Empty pieces are dropped here, and false tells that none remained; the old contents go in
    // either case.
    EXPECT_FALSE(StringToKen(",,", ",", pieces));
    // Unlike the split above, this one keeps empty pieces, even after the last separator.
    EXPECT_THAT(StringSplit("a::::b::", "::"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(StringSplit("ab", ""), ElementsAre("ab"));

    // Separators within a closed pair of brackets do not split. The bracket before g is never
    // closed, so its comma does.
    EXPECT_TRUE(StringToKenEx("a,f(b,c)d,,(e),(g,h", ",", "(", ")", pieces));
    EXPECT_THAT(pieces, ElementsAre("a", "f(b,c)d", "(e)", "(g", "h"));

    pieces = {"kept"};
    // Adds to what the vector holds, trims each piece and drops the blank one.
    StringUtils::splitStr(pieces, " x ; ; y\n", ";");
    EXPECT_THAT(pieces, ElementsAre("kept", "x", "y"));

    EXPECT_EQ(GetSNumInS("intro//tip", "/", 1), "intro");
    // Pieces count from 1 and the empty one between the slashes is number 2.
    EXPECT_EQ(GetSNumInS("intro//tip", "/", 3), "tip");
    EXPECT_EQ(GetSNumInS("intro//tip", "/", 4), "");
}

TEST(Text, ReplacingAlwaysEnds) {
    std::string once = "aabb";
    // One pass only: removing the inner "ab" forms a new one, which stays. The next call removes
    // that too.
    StringUtils::stringReplace(once, "ab", "");
    EXPECT_EQ(once, "ab");
    EXPECT_EQ(StringReplaceAll("aabb", "ab", ""), "");
    // A replacement that contains the pattern must not be searched again, or the call would not
    // end.
    EXPECT_EQ(StringReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(StringReplaceAll("a", "", "b"), "a");
}

TEST(Text, NumbersAndChecks) {
    std::string text;
    // The appended space is part of the argument, so formatNumber must add to the text it is
    // given. A negative number comes out as 0.
    for (const int number : {999, 1000, 45078, 9080706, -5}) StringUtils::formatNumber(text += ' ', number);
    EXPECT_EQ(text, " 999 1,000 45,078 9,080,706 0");
    EXPECT_EQ(UnsignedLongToStringS16(0xBEEF) + " " + UnsignedLongToStringS16(0x1234567890ABUL), "beef 1234567890ab");

    for (const char* number : {"7", "-12", "+0"}) EXPECT_TRUE(IsInt(number)) << number;
    for (const char* other : {"", "-", "1.5", "12a"}) EXPECT_FALSE(IsInt(other)) << other;
    for (const char* address : {"a@b.c", "1_a.b@c-d.e.f.g"}) EXPECT_TRUE(Util::isValidEmail(address)) << address;
    for (const char* other : {"a@b@c.d", "a@b.c.", "_a@b.c", "a.@b.c", "a@.bc", "a.b@cd", "a@b.c.d.e.f", "a b@c.d"})
        EXPECT_FALSE(Util::isValidEmail(other)) << other;
}

TEST(Text, Utf8) {
    EXPECT_EQ(g_GetUnicodeFromUTF8("aé中"), L"aé中");
    EXPECT_EQ(g_GetUTF8FromUnicode(L"aé\U0001F600中"), "aé中");

    // The faults are a sequence cut short, a wrong second byte, a character beyond 16 bits and a
    // lone continuation byte.
    const std::pair<const char*, const char*> faults[] = {{"a\xE4\xB8", "incomplete UTF-8 sequence"},
                                                          {"\xC3(", "invalid UTF-8 sequence"},
                                                          {"\xF0\x9F\x98\x80", "UTF-8 not convertable to UTF-16"},
                                                          {"\x80", "UTF-8 not convertable to UTF-16"}};
    for (const auto& fault : faults)
        EXPECT_THAT([&] { g_GetUnicodeFromUTF8(fault.first); }, testing::ThrowsMessage<cMyException>(fault.second));
}

TEST(Text, CoordMarkup) {
    const std::string text = "go " + StringFormatCoord("over here", 10, 20, "red") + " now";
    EXPECT_EQ(text, "go <coord 10 20 red>over here</coord> now");
    EXPECT_EQ(GetParamCoord(text, 1), "20");
    EXPECT_EQ(GetParamCoord(text, 2), "red");
    EXPECT_EQ(GetParamCoord(text, 3), "");
    EXPECT_EQ(GetParamCoord("<coord 1>unclosed", 0), "");
    EXPECT_EQ(GetContentCoord(text), "over here");
    // The two flags ask for the text before or after the markup instead of the text inside it.
    EXPECT_EQ(GetContentCoord(text, true, false), "go ");
    EXPECT_EQ(GetContentCoord(text, false, true), " now");
}

TEST(StringTable, LaterTextsWinAndUnknownKeysShowThemselves) {
    const test::DeviceFiles device;
    device.put(device.packaged("cut.xml"), R"(<r><string name="early">kept</string><string name="cut">lo)");
    device.put(device.packaged("strings.xml"), R"(<r>stray
        <string name="twice">first</string><string name="twice">second</string><string>keyless</string>
        <string name="empty"></string><string id="rich">{b}A &amp; B{/b}\n\nC</string></r>)");

    ResourceLoader& strings = *ResourceLoader::getInstance();
    // Loading fails at the cut, but strings completed before it stay available.
    EXPECT_FALSE(strings.loadStringResource("cut.xml"));
    EXPECT_TRUE(strings.loadStringResource("strings.xml"));
    EXPECT_EQ(strings.getStringByKey("early"), "kept");
    EXPECT_EQ(strings.getStringByKey("cut"), "cut");
    EXPECT_EQ(strings.getStringByKey("twice"), "second");
    // An empty text counts as missing, so its key is shown.
    EXPECT_EQ(strings.getStringByKey("empty"), "empty");
    // Each backslash and n in the file becomes a line break in both calls; only this one turns
    // braces into tags.
    EXPECT_EQ(strings.getFromatStringByKey("rich"), "<b>A & B</b>\n\nC");
    EXPECT_EQ(strings.getStringByKey("rich"), "{b}A & B{/b}\n\nC");

    // Destroys the loader behind the reference above; a new instance starts without strings.
    ResourceLoader::cleanup();
    EXPECT_EQ(ResourceLoader::getInstance()->getStringByKey("twice"), "twice");
}
