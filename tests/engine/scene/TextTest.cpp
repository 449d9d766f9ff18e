/*
 * Exercises text from raw bytes to pixels on the screen: decoding, effects, measuring, wrapping,
 * and then labels drawn in a scene. The tests of rendering compare whole pictures byte for byte,
 * or find where the ink lies in them. The tests of labels show a node, capture a frame and look
 * for the box of a colour in it. Scene positions grow upwards while captured pixels are counted
 * from the top left, so an offset down in the scene is a larger y in a frame.
 */
#include "engine/render/View.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/FontFinder.h"
#include "engine/text/Label.h"
#include "engine/text/TextEffects.h"
#include "engine/text/Utf8.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class TextTest : public EngineTest {
protected:
    // An empty box sets no limits: the text takes its natural size and breaks at its own newlines
    // only.
    static TextStyle boxed(const Size& box = {}) { return {"Arial", 24, box, HorizontalAlign::Left}; }
    static Size measure(std::string_view text, const Size& box = {}) { return measureText(text, boxed(box)); }
    // The address of the row after the last serves as the end of the range. Width and height are
    // not part of what is compared.
    static std::vector<uint8_t> bytes(const Image& image) { return {image.data(), image.at(0, image.height())}; }

    /// The box around the pixels that pass the test, counted from the top left.
    template <class Test>
    static Rect boundsOf(const Image& image, Test test) {
        // Left and top start at the far edges and right and bottom at 0, so the first match sets
        // all four. Right and bottom lie one past the last match: a lone pixel at (4, 7) gives
        // Rect(4, 7, 1, 1).
        int left = image.width(), top = image.height(), right = 0, bottom = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!test(image.pixel(x, y))) continue;
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
        // A match sets right to at least 1, so 0 can only mean that nothing matched.
        return right ? Rect(left, top, right - left, bottom - top) : Rect{};
    }
    static Rect inkOf(const Image& image) {
        return boundsOf(image, [](const Color4& pixel) { return pixel.a > 0; });
    }
    // The match is exact, so edge pixels blended with what lies behind them are left out.
    static Rect boundsOfColor(const Image& image, const Color4& color) {
        return boundsOf(image, [&](const Color4& pixel) { return pixel == color; });
    }

    /// Three cells of 10 × 10: red, green and blue.
    void writeStrip(const std::string& name) const {
        Image strip(30, 10);
        // Pixel 47 is column 17 of row 1, and 17 / 10 picks the second colour, green.
        for (int i = 0; i < 300; ++i) strip.setPixel(i % 30, i / 30, std::array{kRed, kGreen, kBlue}[i % 30 / 10]);
        writeImage(name, strip);
    }
};

// One U+FFFD stands for each bad byte, not for each bad sequence. The cases are a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate, and a value past
// U+10FFFF followed by a byte that never occurs in UTF-8.
TEST(Utf8Decoding, ReplacesEveryByteOfAnInvalidSequence) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"aé中😀"},
        {"\x80z", U"\uFFFDz"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},
        {"\xC0\x80", U"\uFFFD\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80\xFF", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(decodeUtf8(text), expected);
}

TEST(TextEffects, AVeryLargePictureGetsANarrowerStroke) {
    // A side of 1 + 2 * radius, by how many pixels the shapes hold: at most 128 Mi weights are laid.
    const struct {
        int width, height;
        float radius;
        // Twice the radius really used, as the picture grows on both sides.
        int grown;
    } cases[] = {{600, 100, 4, 8}, {2000, 300, 16, 12}, {4096, 2048, 16, 2}, {8192, 1024, 3, 2}};
    // For 2000 x 300 the limit allows 223 weights a pixel. Radius 7 needs 15 * 15 = 225 and radius
    // 6 needs 169, so 16 is cut to 6 and the picture grows by 12. With 8 Mi pixels 16 weights are
    // left, which a side of 3 fits and a side of 5 does not, hence 2.
    for (const auto& c : cases) {
        const Image shapes(c.width, c.height);
        EXPECT_EQ(thickened(shapes, c.radius).width(), c.width + c.grown) << c.width << "x" << c.height;
        EXPECT_EQ(blurred(shapes, c.radius).height(), c.height + c.grown) << c.width << "x" << c.height;
    }
}

TEST_F(TextTest, PiecesMeasureUpToTheWhole) {
    const Size space = measure(" ");
    EXPECT_GT(space.width, 0);
    EXPECT_NEAR(space.height, 28, 2);

    float sum = 0;
    for (const char* piece : {"A", "V", " ", "j", "中", "f", " "}) sum += measure(piece).width;
    const Size whole = measure("AV j中f ");
    // The equality is exact, so no pair may be kerned, not even A and V, and the space at the end
    // counts.
    EXPECT_EQ(whole, Size(sum, space.height));
    // A box of just the measured size must not make the text wrap.
    EXPECT_EQ(bytes(renderText("AV j中f ", boxed(whole))), bytes(renderText("AV j中f ", boxed())));
    // Code 0x33 centres both ways, so a newline at the end that counted as a line would push the
    // letters up.
    EXPECT_EQ(bytes(*renderText("AV\n", 60, 40, 0x33, "Arial", 24)),
              bytes(*renderText("AV", 60, 40, 0x33, "Arial", 24)));
    EXPECT_EQ(measure(""), Size());
}

TEST_F(TextTest, WrapsAtSpacesBetweenIdeographsAndWhereItMust) {
    // Wide enough for four m or three ideographs. The height of 0 leaves the number of lines open.
    const Size box{measure("mmmm").width, 0};
    // In turn: a break at a space, spaces swallowed at the break, a word too long for a line, a
    // break between ideographs, and a full stop that may not begin a line and so takes the
    // character before it along.
    const std::pair<const char*, const char*> cases[] = {
        {"mm mmm", "mm\nmmm"},      {"mmmm   m", "mmmm\nm"},    {"mmmmmm", "mmmm\nmm"},
        {"中文字体", "中文字\n体"}, {"中文字。", "中文\n字。"},
    };
    for (const auto& [text, broken] : cases) {
        EXPECT_EQ(measure(text, box).height, 2 * measure("m").height) << text;
        EXPECT_EQ(bytes(renderText(text, boxed(box))), bytes(renderText(broken, boxed(box)))) << text;
    }
    // Nothing fits in a width of 1, yet a line still takes one character: a, b, the empty line and
    // c make four.
    EXPECT_EQ(measure("ab\n\nc", {1, 0}).height, 4 * measure("m").height);
}

TEST_F(TextTest, AlignmentCodesPlaceTheText) {
    const Size text = measure("H");
    const Point natural = inkOf(renderText("H", boxed())).origin;
    // The high digit is the vertical place and the low one the horizontal: 1 is left or top, 3 the
    // middle, 2 right or bottom.
    const int codes[3][3] = {{0x11, 0x13, 0x12}, {0x31, 0x33, 0x32}, {0x21, 0x23, 0x22}};
    for (int down = 0; down < 3; ++down) {
        for (int across = 0; across < 3; ++across) {
            const int code = codes[down][across];
            EXPECT_EQ(textAlignmentCode(HorizontalAlign(across), VerticalAlign(down)), code);
            const auto image = renderText("H", text.width + 40, text.height + 20, code, "Arial", 24);
            // The picture has 40 spare pixels across and 20 down, so a step of alignment moves the
            // ink by half of that. Code 0x32, right and middle, moves it by (40, 10).
            EXPECT_EQ(inkOf(image.value()).origin, natural + Point(20 * across, 10 * down)) << code;
        }
    }
}

TEST_F(TextTest, OtherFontsSupplyWhatTheFontLacks) {
    // Without a fallback both would be the same empty box.
    EXPECT_NE(bytes(renderText("中", boxed())), bytes(renderText("文", boxed())));
    EXPECT_NE(bytes(renderText("🐉", boxed())), bytes(renderText("🍑", boxed())));
    EXPECT_EQ(measure("中").width, 24);
    // The skin tone joins the hand before it and takes no room of its own.
    EXPECT_EQ(measure("👍🏽"), measure("👍"));
    // A variation selector, a private-use character and broken bytes must still leave some ink,
    // not an empty picture.
    for (const char* odd : {"😀\xEF\xB8\x8F", "\xF4\x8F\xBF\xBD", "\xFF\xFE", "a\xE4\xB8"}) {
        EXPECT_FALSE(inkOf(renderText(odd, boxed())).size.isEmpty()) << odd;
    }
}

TEST_F(TextTest, AFontFileIsUsedAndAMissingOneFallsBack) {
    std::filesystem::copy_file(findFont("Liberation Mono").value().path, packagedFolder() / "mono.ttf");
    // Equal widths for i and W prove that the monospaced file was used and not the fallback.
    EXPECT_EQ(measureText("iii", {"mono.ttf", 24}), measureText("WWW", {"mono.ttf", 24}));
    // A missing font is reported once in a process: a repeat of the test asks for another.
    static int repeat = 0;
    const std::string absent = "absent" + std::to_string(repeat++) + ".ttf";
    EXPECT_EQ(measureText("iii", {absent, 24}), measure("iii"));
    EXPECT_THAT(takeMissing(), ElementsAre("font " + absent));
}

TEST_F(TextTest, ALabelIsRasterisedOnlyToShowAChange) {
    Label* label = show(Label::create("H", "Arial", 60), {100, 100});
    label->setColor(colors::kRed);
    step();
    // A step without drawing makes no texture; the capture below is what needs one.
    EXPECT_EQ(label->texture(), nullptr);
    const Rect narrow = boundsOfColor(capture(), kRed);
    EXPECT_NEAR(narrow.size.height, 42, 2);

    // Holding the reference keeps the old texture alive, so a new one cannot get its address and
    // pass the comparison below.
    const Ref<Texture> picture = label->texture();
    label->setText("H");
    label->setColor(colors::kGreen);
    // The same text in another colour reuses the picture, so the colour is applied when it is
    // drawn.
    EXPECT_EQ(boundsOfColor(capture(), kGreen), narrow);
    EXPECT_EQ(label->texture(), picture.get());

    label->setText("HH");
    // Half the width of HH is one advance, which is how far the second letter widens the ink.
    EXPECT_EQ(boundsOfColor(capture(), kGreen).size.width, narrow.size.width + label->contentSize().width / 2);
    label->setText("");
    EXPECT_EQ(boundsOfColor(capture(), kGreen), Rect());
}

TEST_F(TextTest, StrokeAndShadowKeepTheirColoursAndTheLabelsSize) {
    // The default background is black and would hide the black shadow.
    show(ColorLayer::create(kWhite));
    Label* label = show(Label::create("H", "Arial", 60), {100, 100});
    const Size size = label->contentSize();
    label->setColor(colors::kRed);
    label->enableStroke(colors::kBlue, 3);
    label->enableShadow({100, -10}, 1, 0);

    const Image frame = capture();
    const Rect letter = boundsOfColor(frame, kRed);
    const Rect stroke = boundsOfColor(frame, kBlue);
    EXPECT_EQ(stroke, Rect(letter.minX() - 3, letter.minY() - 3, letter.size.width + 6, letter.size.height + 6));
    // The shadow is cast by the letter with its stroke, hence the stroke's size. The offset of -10
    // points down, which is +10 in the frame.
    EXPECT_EQ(boundsOfColor(frame, kBlack), Rect(stroke.origin + Point(100, 10), stroke.size));
    EXPECT_EQ(label->contentSize(), size);

    label->disableShadow();
    label->disableStroke();
    EXPECT_EQ(boundsOfColor(capture(), kBlue), Rect());
    EXPECT_EQ(boundsOfColor(capture(), kBlack), Rect());
}

TEST_F(TextTest, ALabelKeepsItsSizeAndStaysSharpWhenTheWindowGrows) {
    // Half as many points each way are two pixels to the point, as after a resize.
    Label* label = show(Label::create("HIH", "Arial", 30), {100.2f, 100.2f});
    label->setColor(colors::kRed);
    const Size size = label->contentSize();
    const auto isLit = [](const Color4& pixel) { return pixel.r > 0; };
    const Rect before = boundsOf(capture(), isLit);
    View::instance().setDesignSize({320, 480});
    const Image frame = capture();

    EXPECT_EQ(label->contentSize(), size);
    const Rect ink = boundsOf(frame, isLit);
    EXPECT_NEAR(ink.minX(), 2 * before.minX(), 3);
    EXPECT_NEAR(ink.size.width, 2 * before.size.width, 3);
    EXPECT_NEAR(ink.size.height, 2 * before.size.height, 3);
    // A row through the five stems has at most one half-lit pixel at each edge; a stretched picture has two or three.
    int halfLit = 0;
    // Five pixels below the top the row is still above the crossbars of both H, so it meets stems
    // only: five of them, with ten edges.
    for (int x = 0; x < frame.width(); ++x) {
        const uint8_t red = frame.pixel(x, static_cast<int>(ink.minY()) + 5).r;
        halfLit += red > 0 && red < 255;
    }
    EXPECT_LE(halfLit, 10);
}

TEST_F(TextTest, LabelsOfManyKindsShareOneDrawCall) {
    show(GradientLayer::create({60, 80, 130, 255}, {20, 20, 40, 255}));
    const std::string sample = "Quick jade figures ÅÉ 三国演义 ☺ 😀";
    float y = 900;
    for (const float size : {14, 18, 24, 36}) show(Label::create(sample, "Arial", size), {20, y -= 50});
    show(Label::create(sample, "Arial", 30), {20, y -= 60})->enableStroke({120, 40, 0}, 2);
    show(Label::create(sample, "serif", 30), {20, y -= 60})->enableShadow({2, -2}, 0.8f, 2);
    show(Label::create(sample + " " + sample, "Arial", 26, {300, 0}), {20, y - 200});
    saveScreen("labels");
    capture();
    // The gradient, the sizes, the effects, the emoji and the wrapped text must all fit one batch.
    EXPECT_EQ(Renderer::instance().drawCallCount(), 1);
}

TEST_F(TextTest, ACharacterOutsideTheMapDrawsNothing) {
    writeStrip("digits.png");
    CharMapLabel* label = show(CharMapLabel::create("2/30", "digits.png", 10, 10, '0'));
    // The strip has cells for 0, 1 and 2. The slash lies before the first and 3 after the last,
    // yet both keep their 10 pixels of width.
    EXPECT_EQ(label->contentSize(), Size(40, 10));
    const Image frame = capture();
    EXPECT_THAT(
        (std::array{pixelAt(frame, {5, 5}), pixelAt(frame, {15, 5}), pixelAt(frame, {25, 5}), pixelAt(frame, {35, 5})}),
        ElementsAre(kBlue, kBlack, kBlack, kRed));
}

TEST_F(TextTest, ABitmapFontHasOffsetsKerningAndLines) {
    writeStrip("fonts/the page.png");
    writeFile("fonts/f.fnt",
              "common lineHeight=20 base=16\r\npage id=0 file=\"the page.png\"\r\nchars count=3\r\n"
              "char id=65 x=0 y=0 width=10 height=10 xoffset=1 yoffset=2 xadvance=14\r\n"
              "char id=66 x=10 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=12\r\n"
              "char id=20013 x=20 y=0 width=10 height=10 xoffset=0 yoffset=10 xadvance=10\r\n"
              "kerning first=65 second=66 amount=-2\r\n");
    BitmapLabel* label = show(BitmapLabel::create("AB?\n中", "fonts/f.fnt"), {0, 920});
    // A advances 14, kerning takes 2 and B adds 12, which makes 24; the unknown ? adds nothing.
    // Two lines of 20 make 40, so the label at 920 reaches up to 960, the top of the frame.
    EXPECT_EQ(label->contentSize(), Size(24, 40));
    const Image frame = capture();
    EXPECT_EQ(boundsOfColor(frame, kRed), Rect(1, 2, 10, 10));
    // B starts at 14 - 2 = 12. The ideograph below lies at 20 for the second line plus its own
    // offset of 10.
    EXPECT_EQ(boundsOfColor(frame, kGreen), Rect(12, 0, 10, 10));
    EXPECT_EQ(boundsOfColor(frame, kBlue), Rect(0, 30, 10, 10));

    EXPECT_EQ(BitmapLabel::create("A", "none.fnt"), nullptr);
    EXPECT_THAT(takeMissing(), ElementsAre("font none.fnt"));
}

}  // namespace
