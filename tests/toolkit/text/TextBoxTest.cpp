/*
 * Lays out rich text in a multi-line box and checks the lines, the drawn pixels and the reaction
 * to touches. Format "m" has a fixed character width, so a box can be sized in characters and
 * expected breaks and positions follow by arithmetic. The box can draw with labels or with a
 * texture atlas, and several tests show one box of each kind and compare them pixel by pixel.
 * Others cover the log, scrolling, links and selection.
 */
#include "common/text/Utf8.h"
#include "engine/render/View.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tavixsupport/ui/text/KxMultiLineSuperEditbox.h"
#include "tavixsupport/ui/text/cAtlasTexture2D.h"
#include "tests/toolkit/text/RichTextTest.h"

using namespace engine;
using Box = KxMultiLineSuperEditbox;
using Lines = std::vector<std::string>;

namespace {

class TextBox : public RichTextTest {
protected:
    static constexpr float kCharacter = 12;
    static constexpr float kMargin = 5;

    /// As wide as that many characters of format "m".
    static Box* showBox(float characters, float height = 200, Point corner = {}) {
        // Five characters, for example, give 5 * 12 + 2 * 5 = 70 points.
        return show(Box::create({characters * kCharacter + 2 * kMargin, height}, "Arial", 20, true), corner);
    }

    static Lines linesOf(const Box& box) {
        Lines lines;
        for (const cLineInfo& line : box.lines()) {
            std::string& text = lines.emplace_back();
            for (const auto& piece : line.pieces) {
                // An image becomes "#" so that its place among the characters shows up in the
                // comparison.
                text += piece.isImage() ? "#" : nsCommon::g_GetUTF8FromUnicode(piece.text);
            }
        }
        return lines;
    }

    static int countWhite(const Image& frame) {
        int count = 0;
        for (int y = 0; y < frame.height(); ++y) {
            // Looks at red alone, which is enough to tell white text from a dark background.
            for (int x = 0; x < frame.width(); ++x) count += frame.pixel(x, y).r > 200;
        }
        return count;
    }
};

TEST_F(TextBox, LinesEndAtTheLastCharacterThatFits) {
    // The picture is 40 wide. In a line of 60 it fits after "a" (12 + 40), but "bc" does not fit
    // after it (52 + 24), nor does the second picture after "bc" (24 + 40). A line of 36 cannot
    // hold it at all, so it is dropped. A typed backslash and n breaks a line just as a real
    // newline does.
    const std::tuple<float, std::string, Lines> cases[] = {
        {5, "abcdefghijkl", {"abcde", "fghij", "kl"}},
        {5, "ab\\ncd\n\nef", {"ab\n", "cd\n", "\n", "ef"}},
        {5, "abc<a>def</a>g", {"abcde", "fg"}},
        {5, "a<icon>gem.png</icon>bc<icon>gem.png</icon>", {"a#", "bc", "#"}},
        {3, "a<icon>gem.png</icon>b", {"ab"}},
        {0.5f, "abc", {""}},
    };
    for (const auto& [characters, text, lines] : cases) {
        Box* box = showBox(characters);
        box->setText(g_GetFormatStr(text, "m"));
        EXPECT_EQ(linesOf(*box), lines) << text;
    }
}

TEST_F(TextBox, AnImageIsDrawnAtTheImageHeight) {
    Box* box = showBox(10);
    box->ScaleImageByHeight(20);
    box->setText("<icon>gem.png</icon>");
    // The 40 by 80 picture shrinks to 10 by 20 and covers x from 5 to 15, so the pixel at 10 is
    // green and the one at 20 is not.
    EXPECT_EQ(box->lines()[0].pieces[0].rect, (Rect{5, 176, 10, 20}));
    EXPECT_THAT(pixelAt({10, 190}), IsColor(kGreen));
    EXPECT_THAT(pixelAt({20, 190}), testing::Not(IsColor(kGreen)));
}

TEST_F(TextBox, TheAtlasDrawsWhatLabelsDraw) {
    const std::string text =
        "<m>Marked-up text with <b>nested <a>formats</a></b>, an icon <icon>gem.png</icon>,\n\n"
        "a\ttab, 火龍 and <7>a link<7>.</m>";
    Box* labels = showBox(30, 300, {100, 500});
    Box* atlas = showBox(30, 300, {100, 100});
    atlas->setUsesAtlas(true);
    for (Box* box : {labels, atlas}) {
        box->ScaleImageByHeight(30);
        // A longer text comes first so that anything left over from it would show up as a
        // difference.
        box->setText("<b>An earlier text, which is much longer than the first line.</b>");
        box->setText(text);
    }
    saveScreen("rich_text");
    const Image frame = capture();
    // Guards against two empty boxes passing as equal.
    EXPECT_GT(countWhite(frame), 1000);
    int differing = 0;
    for (int y = 100; y < 400; ++y) {
        for (int x = 100; x < 470; ++x) {
            // The boxes stand 400 points apart, so the same spot is compared in both, with a
            // tolerance of 8 for rounding.
            differing += std::abs(pixelAt(frame, {x, y}).r - pixelAt(frame, {x, y + 400}).r) > 8;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(TextBox, TheAtlasIsAsSharpAsLabelsInALargeWindow) {
    // Half the usual design size makes each point two pixels wide and high.
    View::instance().setDesignSize({320, 480});
    Box* labels = showBox(20, 100, {10, 250});
    Box* atlas = showBox(20, 100, {10, 50});
    atlas->setUsesAtlas(true);
    for (Box* box : {labels, atlas}) box->setText("<m>Two pixels to <b>the point</b>, on two lines.</m>");
    // This label is there for the saved picture; it stands above the rows that are compared.
    Label* free = show(Label::create("Emoji 😀🐉🍑❤ 火龍", "Arial", 24), {10, 400});
    free->enableStroke(colors::kBlue, 2);
    saveScreen("sharp_text");

    const Image frame = capture();
    int lit = 0;
    int differing = 0;
    // The atlas box covers 50 to 150 points from the bottom, which is 100 to 300 pixels, or rows
    // 660 to 860 from the top of a frame 960 high. The label box is 200 points, so 400 rows,
    // higher up.
    for (int y = 660; y < 860; ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            lit += frame.pixel(x, y) == kWhite;
            differing += std::abs(frame.pixel(x, y).r - frame.pixel(x, y - 400).r) > 8;
        }
    }
    EXPECT_GT(lit, 500);
    EXPECT_EQ(differing, 0);
}

TEST_F(TextBox, InAtlasModeATextThatOverflowsShowsNothing) {
    Box* box = showBox(5, 40);
    box->setUsesAtlas(true);
    box->setText("<m>abcde</m>");
    EXPECT_GT(countWhite(capture()), 0);
    // Fifteen characters need three lines, too many for a height of 40. The whole text disappears,
    // not just the lines that do not fit.
    box->setText("<m>abcdefghijklmno</m>");
    EXPECT_EQ(countWhite(capture()), 0);
}

TEST_F(TextBox, AnAtlasPageIsAsHighAsItsPieces) {
    cAtlasTexture2D atlas(360, 0, 10, false);
    const auto add = [&](const std::string& text, float fontSize) {
        return atlas.AddImageInfo(text, {7, 9, 100, 20}, "Arial", fontSize, HorizontalAlign::Left, VerticalAlign::Top,
                                  colors::kWhite);
    };
    // Empty text and a font size below one are refused and take up no place, so the third call
    // yields the piece at index 0.
    EXPECT_FALSE(add("", 12));
    EXPECT_FALSE(add("tiny", 0.5f));
    EXPECT_TRUE(add("text", 12));
    ASSERT_TRUE(atlas.StartAtals(scene()));
    EXPECT_EQ(atlas.GetAddNodeByIndex(1), nullptr);
    const auto& sprite = dynamic_cast<Sprite&>(*atlas.GetAddNodeByIndex(0)->children().at(0));
    // The page is 20 for the piece plus a border of 1 above and below, and the piece starts inside
    // that border at (1, 1).
    EXPECT_EQ(sprite.texture()->size(), (Size{360, 22}));
    EXPECT_EQ(sprite.textureRect(), (Rect{1, 1, 100, 20}));
}

TEST_F(TextBox, ALogKeepsItsLastEightyParagraphsAndGrowsWithinItsLimits) {
    Box* box = showBox(10);
    box->setAutoSize(true);
    box->appendText("0");
    EXPECT_EQ(box->contentSize(), (Size{50, 50}));
    // With "0" this makes 81 paragraphs, one more than are kept, so the oldest is dropped. The
    // height stops growing at 500.
    for (int i = 1; i <= 80; ++i) box->appendText(std::to_string(i));
    EXPECT_EQ(linesOf(*box).front(), "1\n");
    EXPECT_EQ(linesOf(*box).at(79), "80\n");
    EXPECT_EQ(box->contentSize().height, 500);
}

TEST_F(TextBox, AsAScrollViewsContainerItDrawsWhatIsScrolledIntoView) {
    Box* box = Box::create({130, 600}, "Arial", 20, false);
    ScrollView* view = show(ScrollView::create({130, 100}, box));
    view->setDelegate(box);
    box->setText("<m>top</m>");
    // The text is at the top of a box 600 high, of which the view shows 100. Offset 0 shows the
    // lower end; -500 moves the upper end into view.
    view->setContentOffset({0, 0});
    EXPECT_EQ(countWhite(capture()), 0);
    view->setContentOffset({0, -500});
    EXPECT_GT(countWhite(capture()), 0);
}

TEST_F(TextBox, CentringMovesTheTextNotTheBox) {
    struct Centred : Box {
        void PreProcessTextEx() override {
            // The hook runs for the paragraph just added, so the last one is the one to align.
            m_paragraphs.back().forEachLeaf([](cSegmentProperty& run) { run.alignment = HorizontalAlign::Center; });
        }
    };
    Box* box = show(create<Centred, &Box::initMultiLineSuperEditbox>(Size{300, 200}, "Arial", 20.f, true));
    // An empty rectangle is refused.
    EXPECT_FALSE(box->AdjustAlignCenter({}));
    box->setText("<m>ab</m><a>cdef</a>");
    ASSERT_TRUE(box->AdjustAlignCenter({100, 400, 400, 200}));
    // The centre of the target is (100 + 400 / 2, 400 + 200 / 2), and the line's centre must land
    // there.
    EXPECT_THAT(box->toWorldSpace(box->lines()[0].GetLineInfoRect().center()), IsNear({300, 500}));
}

TEST_F(TextBox, ALinkHearsOfATapButNotOfTheEndOfASlide) {
    struct Log : iTextCallback {
        bool OnBegan(cSegmentProperty* run) override {
            // The new entry is not empty, so the expression records the call and returns true in
            // one go.
            return !events.emplace_back("began " + run->GetContent()).empty();
        }
        bool OnEnd(cSegmentProperty*) override { return !events.emplace_back("ended").empty(); }
        Lines events;
    };
    Log log;
    // The link is written with a number tag, yet a callback registered with format "a" hears it.
    cTextFormatManager::GetInstance()->GetTextFormat("a")->RegCallback(&log);
    showBox(20)->setText("<m>see <7>the long link<7></m>");
    // "see " covers x from 5 to 53, so this tap misses the link and the next one hits it. The
    // slide of 25 points begins on the link but must not report an end, and the last tap is below
    // the text.
    tap(Point{10, 185});
    tap(Point{70, 185});
    drag({70, 185}, {95, 185});
    tap(Point{70, 20});
    EXPECT_EQ(log.events, (Lines{"began the long link", "ended", "began the long link"}));
}

TEST_F(TextBox, ADragSelectsAcrossLinesInEitherDirection) {
    Box* box = showBox(5);
    box->setSelectable(true);
    box->setText("<m>abc<a>defg</a>hijklmno</m>");
    const auto inFrontOf = [&](int line, float column) {
        // The 2 points put the finger just behind the gap between two characters, so rounding
        // cannot pick the wrong side.
        return Point{kMargin + column * kCharacter + 2, box->lines()[line].GetLineInfoRect().center().y};
    };
    // The lines are "abcde", "fghij" and "klmno". From column 2 of the first to column 1 of the
    // last, the selection runs from "c" up to and including "k".
    drag(inFrontOf(0, 2), inFrontOf(2, 1), 1);
    EXPECT_EQ(box->GetSelectText(), "cdefghijk");
    // Dragging backwards from column 4 to column 1 selects columns 1 to 3, just as a forward drag
    // would.
    drag(inFrontOf(1, 4), inFrontOf(1, 1), 1);
    EXPECT_EQ(box->GetSelectText(), "ghi");
    const float top = box->lines()[1].GetLineInfoRect().maxY() - 2;
    EXPECT_THAT(pixelAt({kMargin + 2 * kCharacter, top}), IsColor(kBlue));
    EXPECT_THAT(pixelAt({kMargin + 0.5f * kCharacter, top}), testing::Not(IsColor(kBlue)));
}

}  // namespace
