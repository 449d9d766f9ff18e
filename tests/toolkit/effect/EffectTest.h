#pragma once

#include "common/table/iTableManager.h"
#include "engine/scene/Sprite.h"
#include "tavixsupport/ui/effect/cMagicEffectManager.h"
#include "tests/support/EngineTest.h"

/// An effect manager with an empty effect table, a card to play on, and a pack whose animation "fx/flash/rgb" is red,
/// green and blue for a tenth of a second each.
class EffectTest : public EngineTest {
protected:
    static constexpr engine::Point kCardCorner{100, 200};
    static constexpr engine::Point kCardCentre{150, 270};
    static constexpr char kFlashPack[] = "content/effect/fx/flash/flash.xml";

    EffectTest();
    ~EffectTest() override;

    static void addRow(const stMagicEffectProperty& row);
    /// These add a row with a description file of its own.
    void addActionList(const std::string& name, const std::string& entries, stMagicEffectProperty row = {});
    void addComposed(const std::string& name, const std::string& layers, stMagicEffectProperty row = {});

    /// A request on the card, whose callbacks write "call " and "end " to `heard`.
    stMagicParam request(const std::string& name);
    unsigned play(const std::string& name) { return effects->CreateMagic(request(name)); }
    [[nodiscard]] bool stepUntilOver();

    engine::Ref<cMagicEffectManager> effects = engine::make<cMagicEffectManager>();
    engine::Ref<engine::Sprite> card;
    std::string heard;

private:
    static nsCommon::TextRow cellsOf(const stMagicEffectProperty& row);
    void addDescribed(const std::string& name, const std::string& description, stMagicEffectProperty row);
    void writeFlashPack() const;
};
