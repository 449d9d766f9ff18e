/*
 * Checks how marked-up text becomes a tree of runs, starting from the format tables that the
 * fixture loads. A segment is parsed and then either flattened by the outline function, so that a
 * whole tree compares as one string, or inspected run by run for offsets, colours and parameters.
 * Font measuring and the expansion of tabs are tested directly, without parsing.
 */
#include "tavixsupport/ui/text/cFontSupport.h"
#include "tests/toolkit/text/RichTextTest.h"

namespace {

using Markup = RichTextTest;

cSegment parse(const std::string& text) {
    cSegment segment;
    segment.ParseText(text, "Arial", 10);
    return segment;
}

/// Tags as name(children), text in quotes, images in brackets.
std::string outline(const cSegmentProperty& parent) {
    std::string text;
    for (const cSegmentProperty& run : parent.children) {
        // A run without content of its own stands for a tag, so the recursion goes on into its
        // children.
        if (run.content.empty()) {
            text += run.name + "(" + outline(run) + ")";
        } else {
            text += run.HaveImage() ? "[" + run.GetImageName() + "]" : "'" + run.GetContent() + "'";
        }
    }
    return text;
}

TEST_F(Markup, AnEntryOfATableInheritsWhatItLeavesOut) {
    const strFontAttribute* big = cFontAttributeManager::GetInstance()->GetFontAttribute("big");
    ASSERT_NE(big, nullptr);
    // The later entry named "big" wins. It states a size alone, so the font and the colour come
    // from the entry before it, "body", which in turn has its font from the first "big".
    EXPECT_EQ(std::tie(big->fontName, big->size, big->color), std::tuple("Arial", 32, 0xFFE000u));

    cTextFormatManager& formats = *cTextFormatManager::GetInstance();
    EXPECT_EQ(formats.GetTextFormat("a")->fontName, "Liberation Mono");
    std::string names;
    formats.TextFormatToBegin();
    while (const char* name = formats.TextFormatAndToNext()) names += std::string(name) + " ";
    // "x" is left out because its font attribute is unknown, while "d" is listed without an entry
    // in the table. The names come in alphabetical order, not in that of the file.
    EXPECT_EQ(names, "a b d icon m ");
}

TEST_F(Markup, OnlyATextInANamedFontOfSomeSizeIsMeasured) {
    cFontSupport& fonts = *cFontSupport::GetInstance();
    EXPECT_GT(fonts.GetFontSize("x", "Arial", 20).height, 0);
    for (const auto& [text, font, size] : {std::tuple("", "Arial", 20), {"x", "", 20}, {"x", "Arial", 0}})
        EXPECT_EQ(fonts.GetFontSize(text, font, size), engine::Size{}) << text << "|" << font << "|" << size;
    EXPECT_EQ(fonts.GetFontHeight("", 20), 0) << "a space in no font";
}

TEST_F(Markup, TextsBecomeRuns) {
    // Tags that are unknown, unclosed or badly closed stay in the text as typed, and empty tags
    // leave no run. The emoji and the cut-off UTF-8 sequence each become U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"Hi <b>big <icon>gem.png</icon></b> and <7>more<7>!", "'Hi 'b('big 'icon([gem.png]))' and '7('more')'!'"},
        {"<12>link<12>, see", "12('link')', see'"},
        {"<x>y</x>", "'<x>y</x>'"},
        {"a<b>c", "'a<b>c'"},
        {"1 <2 <m>3</m> <", "'1 <2 'm('3')' <'"},
        {"<b>a</b ><>", "'<b>a</b ><>'"},
        {"", ""},
        {"<b></b>", ""},
        {g_GetFormatStr("火龍", "m"), "m('火龍')"},
        {g_GetFormatStr("", "m"), ""},
        {"a😀<b>b\xE7\x81</b>", "'a\uFFFD'b('b\uFFFD')"},
        {"<icon>../package/gem.png</icon>", "icon('../package/gem.png')"},
    };
    for (const auto& [text, runs] : cases) EXPECT_EQ(outline(parse(text)), runs) << text;

    // A picture that cannot be found leaves its name as text.
    EXPECT_EQ(outline(parse("<icon>absent.png</icon>")), "icon('absent.png')");
    EXPECT_EQ(takeMissing().size(), 1u);
}

TEST_F(Markup, RunsKnowTheirPlaceColourAndParameters) {
    cSegment text = parse("Go <a 3 north>to <b>town</b></a>.");
    EXPECT_EQ(text.GetString(), "Go to town.");
    const cSegmentProperty& link = text.children[1];
    // Ends are exclusive. "Go " puts the link at 3, and its 7 characters end at 10. In the source
    // the opening tag takes 11 characters, so the content runs from 14 to 28, where the closing
    // tag begins.
    EXPECT_EQ(std::tie(link.displayStart, link.displayEnd, link.sourceStart, link.sourceEnd),
              std::tuple(3, 10, 14, 28));
    EXPECT_EQ(link.children[0].GetParam(1), "north");
    const cSegmentProperty& town = link.children[1].children[0];
    // The outer link's colour beats the one that belongs to the font "big", but the size is that
    // of the inner tag.
    EXPECT_EQ(std::tie(town.color, town.fontSize, town.displayStart), std::tuple(0x40A0FFu, 32, 6));
    EXPECT_EQ(text.children[2].color & 0xFFFFFF, 0xFF0000u);
    EXPECT_GT(parse("<b>W</b>").children[0].children[0].positions[1], parse("W").children[0].positions[1]);
}

TEST(Tabs, BecomeTheSpacesThatReachTheNextStop) {
    const auto spaces = [](size_t count) { return std::wstring(count, L' '); };
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"\ta", spaces(8) + L"a"},
        {L"\t\t", spaces(16)},
        {L"abc\td\t", L"abc" + spaces(5) + L"d" + spaces(7)},
        {L"abcdefgh\t", L"abcdefgh" + spaces(8)},
        {L"abc\n\t", L"abc\n" + spaces(8)},
    };
    // The pair is copied because the call rewrites the text in place.
    for (auto [text, expanded] : cases) {
        std::vector<float> widths{0};
        // Widths are running sums with a leading 0; control characters take no room. In the third
        // case "abc" needs 5 spaces to reach column 8, and "d" then needs 7 to reach 16.
        for (const wchar_t character : text) widths.push_back(widths.back() + (character < L' ' ? 0.f : 5.f));
        std::vector<float> positions;
        ASSERT_TRUE(cSegmentProperty::DealTabs(positions, widths, text, 5));
        EXPECT_EQ(text, expanded);
        ASSERT_EQ(positions.size(), text.size() + 1);
        EXPECT_EQ(positions.back(), 5 * (std::ssize(text) - std::count(text.begin(), text.end(), L'\n')));
    }
}

}  // namespace
