/*
 * Runs the built sample pack through the game's readers for layouts, particle systems and magic
 * effects. Each test collects its subjects from the pack itself, so new content is covered without
 * a change here. The subjects are shown one after another and cleared away before the next, so a
 * failure names the file or effect that caused it.
 */
#include "common/table/cTableLoadJsonHelper.h"
#include "common/table/iPropertyTable.h"
#include "common/table/iTableManager.h"
#include "engine/io/FileSystem.h"
#include "engine/render/View.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Widget.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"
#include "tavixsupport/ui/effect/stMagicParam.h"
#include "tavixsupport/ui/layout/UILayerEx.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"
#include "tests/support/EngineTest.h"
#include "velmora/Settings.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

/// Gives the built sample pack to the client's own readers. Whatever they miss in it fails the test.
class PackTest : public EngineTest {
protected:
    PackTest() { engine::FileSystem::instance().setPackagedRoot(package()); }

    static fs::path package() { return fs::path(velmora::settings::kPackDir) / "package"; }

    /// The packaged files under a folder that hold a text.
    static std::vector<std::string> filesWith(const char* folder, const char* extension, const char* text) {
        std::vector<std::string> names;
        for (const fs::path& path : fs::recursive_directory_iterator(package() / folder)) {
            // The extension alone does not tell a layout from other JSON, so a text found in the
            // wanted kind decides.
            if (path.extension() == extension && engine::readFile(path)->find(text) != std::string::npos) {
                // Names are made relative to the packaged root, the form in which the readers look
                // files up.
                names.push_back(path.lexically_relative(package()));
            }
        }
        // An empty list would let the calling test pass without having checked anything.
        EXPECT_FALSE(names.empty());
        return names;
    }
};

/// Lays a window of another shape out in points as the game does, so that a layout fills it as in play: the
/// smallest size of the window's shape that holds a whole layout. Gives where a layout's corner then lies.
engine::Point fitLayoutsToWindow() {
    constexpr engine::Size kLayout{640, 960};
    engine::View& view = engine::View::instance();
    const engine::Size frame = view.frameSize();
    // The larger ratio wins so that both sides fit. A 1280x960 frame gives max(0.5, 1) = 1, hence
    // 1280x960 points with the layout's corner at (320, 0).
    const float points = std::max(kLayout.width / frame.width, kLayout.height / frame.height);
    view.setDesignSize({frame.width * points, frame.height * points});
    return view.designSize().center() - kLayout.center();
}

TEST_F(PackTest, EveryLayoutOpens) {
    const engine::Point corner = fitLayoutsToWindow();
    for (const std::string& name : filesWith("content", ".json", "widgetTree")) {
        engine::Widget* root = cSGUIReaderEx::shareReader()->widgetFromJsonFile(name.c_str());
        ASSERT_NE(root, nullptr) << name;
        UILayerEx* layer = show(UILayerEx::create(false));
        layer->setPosition(corner);
        layer->addWidget(root);
        saveScreen("layout_" + fs::path(name).stem().string());
        EXPECT_THAT(takeMissing(), testing::IsEmpty()) << name;
        // Removed and stepped once, so the next layout's picture does not show this one.
        layer->removeFromParent();
        step();
    }
}

TEST_F(PackTest, EveryParticleSystemEmits) {
    for (const std::string& name : filesWith("content", ".plist", "particleCount")) {
        engine::ParticleSystem* particles = engine::ParticleSystem::create(name);
        ASSERT_NE(particles, nullptr) << name;
        show(particles);
        // Emission may need some frames, so this waits for the first particle rather than looking
        // once.
        EXPECT_TRUE(stepUntil([=] { return particles->particleCount() > 0; })) << name;
    }
}

TEST_F(PackTest, EveryEffectPlaysAndOnlyLoopsGoOn) {
    // Byte offset of the loop flag in a packed row. It depends on the columns before it and must
    // move with them when the table changes.
    constexpr std::size_t kLoopOffset = 160;
    constexpr float kLongestEffect = 12;  // The start video takes ten seconds.
    nsCommon::cTableLoadJsonHelper loader("content/table/");
    ASSERT_TRUE(nsCommon::GetTableManager()->LoadPropertyTable(0, "magiceffect", &loader));
    auto* table = nsCommon::GetTableManager()->GetPropertyTable(0);
    ASSERT_GT(table->GetPropertyCount(), 0u);
    iMagicEffectManager* effects = GetMagicEffectManager();

    for (unsigned index = 0; index < table->GetPropertyCount(); ++index) {
        const auto* row = table->GetProperty(index);
        const std::string name(row->text(0));
        // Each effect gets a card of its own to play on, which goes with it at the end of the
        // round.
        engine::Node* card = show(engine::Sprite::create("content/ui/common/iconBg.png"), {192, 352});
        const unsigned handle = effects->CreateMagic(stMagicParam(name, card, card->position()));
        ASSERT_NE(handle, 0u) << name;
        stepSeconds(0.45);
        // For a looping effect this runs the full twelve seconds and returns false, as expected.
        const bool ended = stepUntil([=] { return !effects->IsHaveMagic(handle); }, kLongestEffect);
        // Fails both ways: when a loop ends, and when an effect without the flag is still playing
        // at the limit.
        EXPECT_EQ(ended, row->read<uint8_t>(kLoopOffset) == 0) << name;
        // Loops are still alive here and have to go before the card they were created on.
        effects->RemoveAll();
        card->removeFromParent();
    }
}

}  // namespace
