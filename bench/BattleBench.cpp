// What a frame of a battle costs while a skill hits a whole side.

#include "Classes/view/battle/ArmyItem.h"
#include "Classes/view/battle/BattleField.h"
#include "Classes/view/battle/BattlePlayback.h"
#include "bench/GameStage.h"

namespace {

constexpr int kColumns = 5;
constexpr int kHealth = 1000;
/// More than any run gets through.
constexpr int kActionCount = 5000;

void drawBattle(benchmark::State& state, bool painted) {
    // Declared first and so destroyed last, after the playback has let go of its nodes.
    const bench::GameStage stage(kColumns);
    engine::Sprite* background = engine::Sprite::create("content/battle/battle_bg_1.png");
    background->setAnchor({0, 0});
    stage.scene()->addChild(background);
    BattleField* field = BattleField::create();
    stage.scene()->addChild(field);

    // One action that strikes all five rivals at once, so the effects of a whole side fall into
    // the same frames.
    BattleAction volley;
    volley.op = Operation::Self;
    volley.type = BattleAction::Type::AllAtOnce;
    volley.skill = {"", "cast_magic", "hit_fire"};
    for (int column = 0; column < kColumns; ++column) {
        BattleArmy army{.index = column, .iconId = 201, .hp = kHealth, .maxHp = kHealth, .x = column, .y = 1};
        field->place(Operation::Self, army);
        // Own armies take the indices 0 to 4 and rivals 5 to 9: column 2 gives 2 and 7. The
        // targets below use the shifted index.
        army.index += kColumns;
        field->place(Operation::Rival, army);
        volley.targets.push_back({Operation::Rival, army.index, kHealth / 2, -kHealth / 2, {}, {}});
    }

    // The battle is empty, because the actions are handed straight to play.
    const auto playback = engine::make<BattlePlayback>(Battle(), *field, engine::Callback<>());
    stage.scene()->addChild(playback);
    playback->play(std::vector(kActionCount, volley));
    bench::Stage::measureFrames(state, painted);
}

// The same scene is measured twice, without and with painting, so the difference shows what
// painting adds.
BENCHMARK_CAPTURE(drawBattle, , false)->Name("Frame/Battle")->Apply(bench::byWallClock);
BENCHMARK_CAPTURE(drawBattle, , true)->Name("Painted/Battle")->Apply(bench::byWallClock);

}  // namespace
