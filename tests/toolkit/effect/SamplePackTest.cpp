/*
 * Plays the effects of the built package by name, once to check that they start and end, and once
 * to picture them. The constructor puts the package on the search path, loads its effect table and
 * collects the row names that both tests walk through.
 */
#include "common/table/cTableLoadJsonHelper.h"
#include "engine/io/FileSystem.h"
#include "engine/text/Label.h"
#include "tests/toolkit/effect/EffectTest.h"

namespace {

/// Plays what the pack builder has made, so that its formats and their readers cannot drift apart.
class SampleEffects : public EffectTest {
protected:
    SampleEffects() {
        // Added before the table is loaded, since the table and the files its rows name lie in the
        // package.
        engine::FileSystem::instance().addSearchPath(VELMORA_PACK_DIR "/package");
        nsCommon::cTableLoadJsonHelper loader("content/table/");
        nsCommon::GetTableManager()->LoadPropertyTable(kMagicEffectTable, "magiceffect", &loader);
        const nsCommon::iPropertyTable& table = *nsCommon::GetTableManager()->GetPropertyTable(kMagicEffectTable);
        for (unsigned i = 0; i < table.GetPropertyCount(); ++i) names.push_back(table.GetProperty(i)->key());
    }

    /// Plays an effect on a small card of its own, with its name below.
    void exhibit(const std::string& name, engine::Point place) {
        engine::Sprite* stand = show(engine::Sprite::create("card.png"));
        stand->setColor({50, 60, 90});
        stand->setScale(0.5);
        stand->setPosition(place);
        show(engine::Label::create(name, "Arial", 14))->setPosition(place - engine::Point{0, 70});
        effects->CreateMagic(stMagicParam(name, stand, place, place + engine::Point{0, 30}));
    }

    std::vector<std::string> names;
};

TEST_F(SampleEffects, EachStartsAndEndsUnlessItLoops) {
    constexpr float kLongestEffect = 12;  // The start video takes ten seconds.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const unsigned handle = play(name);
        EXPECT_NE(handle, 0u) << name;
        const bool ended = stepUntil([&] { return !effects->IsHaveMagic(handle); }, kLongestEffect);
        // A loop must still be running when the wait is over, and any other effect must have
        // ended: `ended` and `loops` have to differ.
        EXPECT_NE(ended, stMagicEffectProperty::find(name)->loops) << name;
        // Loops would otherwise go on under the effects that follow.
        effects->RemoveAll();
    }
}

TEST_F(SampleEffects, Gallery) {
    constexpr size_t kColumns = 5;
    constexpr size_t kPerPage = 25;
    for (size_t first = 0; first < names.size(); first += kPerPage) {
        effects->RemoveAll();
        scene()->removeAllChildren();
        for (size_t i = 0; i < kPerPage && first + i < names.size(); ++i)
            exhibit(names[first + i], {64 + 128 * (i % kColumns), 870 - 190 * (i / kColumns)});
        stepSeconds(0.25f);
        saveScreen("gallery_" + std::to_string(first / kPerPage + 1));
    }
}

}  // namespace
