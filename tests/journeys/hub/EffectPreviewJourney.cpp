/*
 * Opens the effect preview scene on its own and drives it by touch: paging through the list of
 * effects, playing one and dragging the marker it plays on, then calls the frame export directly.
 * The fixture hands out the game's own effect table and not a copy, so the rows that a test
 * deletes or adds change what the game works with. Taps are aimed by row arithmetic, and results
 * are read from the texts and nodes on screen or from the files left in the data folder.
 */
#include <filesystem>

#include "Classes/view/effects/EffectExport.h"
#include "Classes/view/effects/cMagicView.h"
#include "common/table/iTableManager.h"
#include "engine/io/FileSystem.h"
#include "engine/render/View.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tavixsupport/ui/effect/stMagicEffectProperty.h"
#include "tests/support/journey/Journey.h"

namespace {

namespace fs = std::filesystem;

class EffectPreview : public Journey {
protected:
    EffectPreview() {
        launch("tmk", &cMagicView::scene);
        waitForNode<cMagicView>();
    }

    static nsCommon::iPropertyTable& table() {
        return *nsCommon::GetTableManager()->GetPropertyTable(kMagicEffectTable);
    }
    static std::string nameAt(unsigned index) { return table().GetProperty(index)->text(0); }
    static bool lists(const std::string& name) {
        const auto texts = screen::texts();
        return std::find(texts.begin(), texts.end(), name) != texts.end();
    }
    /// The centre of a row of the effects' names, which hang from the window's top left corner, whatever its shape.
    static engine::Point nameRow(int row) { return {60, screenTop() - kRowHeight * (row + 0.5f)}; }
    /// The centre of a row of the page numbers, which hang from the top right corner.
    static engine::Point pageRow(int row) {
        // Rows count from 0 at the top, and the half aims at the middle of one: row 1 lies 50 *
        // 1.5 = 75 below the top edge.
        return {engine::View::instance().designSize().width - 75, screenTop() - kRowHeight * (row + 0.5f)};
    }
    static float screenTop() { return engine::View::instance().designSize().height; }
    static constexpr float kRowHeight = 50;

    /// Plays an effect that loops and leaves its node in place, whichever effect the pack lists first.
    void playSpinner() {
        while (nameAt(0) != "netloading") table().DeleteProperty(0u);
        // The loop ends only if the table has a netloading row; by then that row is at index 0,
        // which the first row on screen stands for.
        tap(nameRow(0));
    }
    static fs::path dataFolder() { return engine::FileSystem::instance().writableRoot(); }

    static int playingCount() {
        const auto nodes = screen::nodes();
        return static_cast<int>(std::count_if(nodes.begin(), nodes.end(), [](const engine::Node* node) {
            return GetMagicEffectManager()->IsHaveMagicOnNode(node);
        }));
    }
};

TEST_F(EffectPreview, PagesThroughTheTablePlaysAnEffectAndReloads) {
    EXPECT_TRUE(lists(nameAt(0)));
    // Index 20 belongs to the second page, reached by row 1 of the page numbers, so a page holds
    // at most 20 names.
    EXPECT_FALSE(lists(nameAt(20)));
    tap(pageRow(1));
    EXPECT_TRUE(lists(nameAt(20)));
    EXPECT_FALSE(lists(nameAt(0)));

    tap(nameRow(0));
    wait(0.2f);
    EXPECT_GT(playingCount(), 0);
    saveScreen("effect-preview");

    const std::string first = nameAt(0);
    table().DeleteProperty(0u);
    // The second page is still shown here, so finding the first name again proves two things: the
    // deleted row came back, and the list returned to its first page.
    tapText("reflesh");
    EXPECT_TRUE(lists(first));
    EXPECT_EQ(playingCount(), 0);
}

TEST_F(EffectPreview, PlaysOnTheMarkerWhereverItIsDragged) {
    const engine::Point target{420, 120};
    // The marker starts at the window's centre.
    drag(engine::View::instance().designSize().center(), target);
    tapText("test");
    playSpinner();
    const auto nodes = screen::nodes();
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [&](const engine::Node* node) {
        // A distance under 1 allows for rounding.
        return node->position().distanceTo(target) < 1 && GetMagicEffectManager()->IsHaveMagicOnNode(node);
    }));
}

TEST_F(EffectPreview, ExportsTheFramesOfLayersButNoNameThatLeavesTheFolder) {
    // A downloaded effect of one layer, whose pack holds the given animation records.
    const auto download = [&](const std::string& name, const std::string& records) {
        const fs::path effect = dataFolder() / "content/effect" / name;
        fs::create_directories(effect / "pack");
        // The folders must exist by now, and copy_file throws if its target does, so each effect
        // needs a name of its own.
        fs::copy_file(engine::FileSystem::instance().fullPath("content/ui/icon/gold.png"), effect / "pack/pack.png");
        engine::saveFile(effect / "layers.json",
                         R"json({"play": [{"Image": ")json" + name + R"json(/pack/play(1)"}]})json");
        engine::saveFile(effect / "pack/pack.xml", "<pack><plist>pack.plist</plist>" + records + "</pack>");
        const std::string frame =
            "<dict><key>frame</key><string>{{0,0},{8,8}}</string>"
            "<key>sourceSize</key><string>{8,8}</string></dict>";
        // Both frames cut the same 8 by 8 square; they differ only in name, so the name alone
        // decides which one is exported.
        engine::saveFile(effect / "pack/pack.plist",
                         "<plist><dict><key>frames</key><dict><key>../../out.png</key>" + frame + "<key>in.png</key>" +
                             frame +
                             "</dict><key>metadata</key>"
                             "<dict><key>format</key><integer>2</integer></dict></dict></plist>");
        ASSERT_TRUE(
            table().AddProperty({name, "", "", name + "/layers/play", "0", "0", "2", "0", "4", "4", "", "0", ""}));
    };

    // The order of the cases matters, as the folder stays once it is made: first an effect that
    // must not create it, then one that must leave it empty, then those that fill it.
    g_ExportEffectFrames("new");
    EXPECT_FALSE(fs::exists(dataFolder() / "effect_src")) << "it has no frame animation";
    download("bare", "");
    g_ExportEffectFrames("bare");
    EXPECT_TRUE(fs::is_directory(dataFolder() / "effect_src")) << "a listed animation makes the folder";
    EXPECT_TRUE(fs::is_empty(dataFolder() / "effect_src")) << "a pack without records has nothing to export";

    g_ExportEffectFrames("finger");
    // Counted before the next effect, whose animation is also called play and so writes to the
    // same folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder() / "effect_src/play"), {}), 12);

    // One frame is named to land beside the saved games.
    download("evil",
             "<animation><name>play</name><delay>1</delay><spriteFrame>../../out.png</spriteFrame>"
             "<spriteFrame>in.png</spriteFrame></animation>");
    g_ExportEffectFrames("evil");
    EXPECT_TRUE(fs::exists(dataFolder() / "effect_src/play/in.png"));
    // Seen from effect_src/play, the name ../../out.png climbs two folders and ends as out.png in
    // the data folder itself. The in.png found above shows that the other frame of the same
    // animation was still written.
    EXPECT_FALSE(fs::exists(dataFolder() / "out.png"));
}

}  // namespace
