/*
 * Reads small layout files into widget trees and checks the result, first through the reader alone
 * and then through the binder that ties a screen to its layout. The fixture writes the pictures
 * and both layouts for each test, and purges the shared reader afterwards, so that no kept layout
 * or font name reaches the next one. Problems do not stop the binder: it returns null, reports the
 * name, and `complete` turns false.
 */
#include "engine/render/SpriteFrameCache.h"
#include "engine/widget/TextField.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/layout/UILayerEx.h"
#include "tavixsupport/ui/layout/UITextFieldEx.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"
#include "tests/support/WidgetTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A page with many kinds of widget and some deliberate gaps: a kind the reader does not support,
// widgets without a name, a missing red component, no inner width, and a button that is not marked
// as touchable.
constexpr const char* kPage = R"({"version": "1.0.0.0", "designWidth": 640, "designHeight": 960, "widgetTree":
{"classname": "Panel", "options": {"name": "page", "anchorPointX": 0, "anchorPointY": 0, "colorType": 2,
  "bgColorOpacity": 255, "bgStartColorR": 70, "bgStartColorG": 60, "bgStartColorB": 120, "bgEndColorB": 40,
  "vectorY": -1}, "children": [
  {"classname": "Label", "options": {"name": "title", "x": 320, "y": 880, "text": "Treasures", "fontSize": 48,
    "fontName": "Heading", "colorG": 230, "colorB": 160, "strokeSize": 3}},
  {"classname": "ListView", "options": {"name": "unsupported"}, "children": [{"classname": "Label"}]},
  {"classname": "TextArea", "options": {"x": 320, "y": 780, "areaWidth": 400, "areaHeight": 90, "hAlignment": 1,
    "fontSize": 24, "text": "A text area wraps its words, and centres each of its lines."}},
  {"classname": "TextField", "options": {"name": "code", "x": 320, "y": 680, "touchAble": true, "fontSize": 26,
    "placeHolder": "Gift code", "touchSizeWidth": 300, "touchSizeHeight": 50}},
  {"classname": "LoadingBar", "options": {"name": "bar", "x": 320, "y": 600, "width": 300, "height": 20,
    "scale9Enable": true, "percent": 30, "textureData": {"path": "green.png"}}},
  {"classname": "Slider", "options": {"x": 320, "y": 530, "barTextureScale9Enable": true, "length": 300, "percent": 70,
    "barFileName": "", "barFileNameData": {"path": "blue.png"}, "progressBarData": {"path": "green.png"},
    "ballNormalData": {"path": "red.png"}}},
  {"classname": "CheckBox", "options": {"x": 540, "y": 530, "backGroundBoxData": {"path": "blue.png"}}},
  {"classname": "ScrollView", "options": {"name": "list", "x": 320, "y": 350, "width": 400, "height": 200,
    "innerHeight": 300, "direction": 1, "colorType": 1, "bgColorOpacity": 120}},
  {"classname": "TextButton", "options": {"name": "ok", "x": 320, "y": 150, "text": "Battle", "fontSize": 32,
    "strokeSize": 2, "scale9Enable": true, "scale9Width": 240, "scale9Height": 70,
    "normalData": {"path": "../ui/blue.png"}}}]}})";

constexpr const char* kRow = R"({"designWidth": 400, "designHeight": 100, "widgetTree":
{"classname": "Panel", "options": {"anchorPointX": 0, "anchorPointY": 0}, "children": [
  {"classname": "Label", "options": {"name": "name", "x": 20, "y": 50, "anchorPointX": 0, "fontSize": 28}},
  {"classname": "Button", "options": {"name": "buy", "x": 350, "y": 50, "normal": "red.png"}}]}})";

class LayoutFile : public WidgetTest {
protected:
    LayoutFile() {
        writeImage("ui/red.png", 30, 30, kRed);
        writeImage("ui/green.png", 24, 24, kGreen);
        writeImage("ui/blue.png", 24, 24, kBlue);
        writeImage("content/ui/common/editbg.png", 12, 12, kBlack);
        writeFile("ui/page.json", kPage);
        writeFile("ui/row.json", kRow);
        // Set before any layout is read, because the title asks for its font as "Heading".
        reader().SetFontMap("Heading", "Liberation Serif");
    }
    ~LayoutFile() override { cSGUIReaderEx::purgeKxSGUIReader(); }

    static cSGUIReaderEx& reader() { return *cSGUIReaderEx::shareReader(); }
};

TEST_F(LayoutFile, TheVersionDecidesHowPicturesAreNamed) {
    struct Case {
        std::string version, options, picture;
    };
    const std::string both = R"("fileName": "red.png", "fileNameData": {"resourceType": 0, "path": "green.png"})";
    // Registered as a frame and not as a file, so the cases can tell the two sources apart.
    SpriteFrameCache::instance().add("gem", SpriteFrame::create(Texture::create(Image(4, 4))));
    for (const Case& layout : std::vector<Case>{
             {"0.2.4.9", both, "ui/red.png"},
             {"1.0.0", both, "ui/red.png"},
             {"0.2.5.0", both, "ui/green.png"},
             {"", R"("fileName": "gem", "useMergedTexture": true)", "gem"},
             {"1.0.0.0", R"("fileNameData": {"resourceType": 1, "path": "gem"})", "gem"},
             {"1.0.0.0", R"("fileNameData": {"resourceType": 2, "path": "gem"})", ""},
             {"1.0.0.0", R"("fileNameData": {"resourceType": 0, "path": ""})", ""},
         }) {
        writeFile("ui/image.json", R"({"version": ")" + layout.version +
                                       R"(", "widgetTree": {"classname": "ImageView", "options": {)" + layout.options +
                                       "}}}");
        // The file is rewritten under one name for each case, which works because this call does
        // not keep the layout.
        const auto* image = dynamic_cast<ImageView*>(reader().widgetFromJsonFile("ui/image.json"));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->pictureSource().name, layout.picture) << layout.version << layout.options;
        EXPECT_EQ(image->size().isEmpty(), layout.picture.empty());
    }
}

TEST_F(LayoutFile, OptionsReachTheirWidgets) {
    const Widget* page = reader().widgetFromJsonFile("ui/page.json");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->size(), (Size{640, 960}));
    // The file lists nine children. The ListView is left out together with its own child, so the
    // text area moves up to index 1, and having no name it is called "default".
    EXPECT_EQ(page->children().size(), 8u);
    EXPECT_EQ(page->findByName("default"), page->children()[1]);

    const auto* title = page->find<LabelWidget>("title");
    EXPECT_EQ(title->label().fontName(), "Liberation Serif");
    // The file gives no red, so it falls back to 255.
    EXPECT_EQ(title->label().color(), (Color3{255, 230, 160}));
    EXPECT_TRUE(title->label().hasStroke());
    // The width is missing from the inner size and is taken from the widget's 400.
    EXPECT_EQ(page->find<ScrollPanel>("list")->innerSize(), (Size{400, 300}));
    EXPECT_EQ(page->find<Button>("ok")->bounds(), (Rect{-120, -35, 240, 70}));
    EXPECT_FALSE(page->find<Button>("ok")->isTouchEnabled());
}

TEST_F(LayoutFile, AKeptLayoutIsNotReadAgainUntilPurgedAndABrokenOneIsNeverKept) {
    const Widget* first = reader().widgetFromJsonFile("ui/row.json", true);
    writeFile("ui/row.json", "not JSON");
    // Passing false still uses the layout kept by the first call, which is why the broken file
    // does no harm, but a new widget is built each time.
    const Widget* second = reader().widgetFromJsonFile("ui/row.json", false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);

    reader().purgeAnalyseFromFile("ui/row.json");
    EXPECT_EQ(reader().widgetFromJsonFile("ui/row.json", true), nullptr);
    EXPECT_THAT(takeMissing(), ElementsAre("layout ui/row.json"));
    writeFile("ui/row.json", kRow);
    // Had the failed read been kept, the repaired file would not be looked at here.
    EXPECT_NE(reader().widgetFromJsonFile("ui/row.json", true), nullptr);
}

TEST_F(LayoutFile, TheBinderWiresAScreenAndItsRows) {
    struct Screen : Node {
        void buy(Widget* sender) { bought.push_back(sender->tag()); }
        std::vector<int> bought;
    };
    Screen* screen = show(create<Screen>());
    const LayoutBinder layout(*screen, "ui/page.json");
    // The screen is a plain node, so the binder makes a layer for it. A widget layer would be used
    // as it is.
    ASSERT_NE(dynamic_cast<UILayerEx*>(layout.layer()), nullptr);
    // The file leaves this button untouchable, and binding a tap is what lets it respond below.
    layout.onTap("ok", logger("tap"));
    layout.setPercent("bar", 60);
    for (int i = 0; i < 3; ++i) {
        // Each binder is gone at the end of its round, yet the rows still answer taps later: the
        // handlers do not depend on it.
        const LayoutBinder row(*layout.scrollPanel("list"), "ui/row.json", {.keepParsed = true});
        row.root()->setName("row_" + std::to_string(i));
        // Rows 100 high at 200, 100 and 0 fill the inner height of 300. The view is 200 high and
        // starts at the top, so the last row is out of sight.
        row.root()->setPosition({0, 200 - 100 * i});
        row.setText("name", "Row " + std::to_string(i));
        row.onTap("buy", screen, &Screen::buy, 10 + i);
    }
    const UITextFieldEx* code = layout.editField("code");
    // Asking twice must give the same field, not a second one.
    EXPECT_EQ(layout.editField("code"), code);
    EXPECT_TRUE(layout.complete());

    layout.in({"row_%d", 0}).setAvailable("buy", false);
    for (int i = 0; i < 3; ++i) tap(layout.in({"row_%d", i}).widget("buy")->worldCenter());
    EXPECT_THAT(screen->bought, ElementsAre(11)) << "the first is unavailable, the last scrolled out of view";
    tap(layout.widget("ok")->worldCenter());
    EXPECT_EQ(takeEvents(), Events{"ok tap"});
    tap(code->worldCenter());
    type("GIFT-42");
    EXPECT_EQ(layout.text("code"), "GIFT-42");
    saveScreen("layout");
}

TEST_F(LayoutFile, TheBinderReportsWhatIsMissingAndCarriesOn) {
    auto* layer = show(create<WidgetLayer>());
    const LayoutBinder layout(*layer, "ui/page.json", {.touchPriority = -128});
    EXPECT_EQ(layout.layer(), layer);
    EXPECT_EQ(layer->touchPriority(), -128);
    // Through `optional` a missing widget is neither reported nor counted, so the layout still
    // passes as complete.
    layout.optional().setText("badge", "3");
    EXPECT_FALSE(layout.has("badge"));
    EXPECT_TRUE(layout.complete());

    // The page does have an "ok", but not inside the list, and a search within a widget does not
    // look outside it.
    EXPECT_EQ(layout.in("list").onTap("ok", logger("tap")), nullptr);
    EXPECT_FALSE(layout.complete());
    // Only the missing "footer" is reported; the lookup inside it adds nothing.
    EXPECT_EQ(layout.in("footer").button("inner"), nullptr);
    EXPECT_EQ(layout.setText("bar", "full"), nullptr);
    EXPECT_THAT(takeMissing(), ElementsAre("widget ok in ui/page.json", "widget footer in ui/page.json",
                                           HasSubstr("bar (found, but as a LoadingBar)")));

    const LayoutBinder absent(*scene(), "ui/absent.json");
    // The file itself has been reported once, and lookups in a layout that failed to load stay
    // quiet.
    EXPECT_EQ(absent.label("title"), nullptr);
    EXPECT_FALSE(absent.complete());
    EXPECT_THAT(takeMissing(), ElementsAre("layout ui/absent.json"));
}

}  // namespace
