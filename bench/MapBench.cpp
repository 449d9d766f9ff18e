// What a frame of the walking map costs while the hero hops and the camera follows, and while the player waits, when
// only the sparkles, the arrow and the markers move.

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/view/map/cMapLayer.h"
#include "Classes/view/scene/cMapScene.h"
#include "bench/GameStage.h"

namespace {

constexpr int kCardCount = 5;
constexpr uint32_t kScene = 0x10201;
constexpr int kFramesPerHop = 20;
/// The middle of the scene, with what the server would put near it.
constexpr char kMapInfo[] = R"({"size": {"x": 34, "y": 34}, "path": {"pos": {"x": 14, "y": 13}},
    "role": [{"x": 16, "y": 13, "icon": 201}],
    "treasure": [{"x": 18, "y": 13, "icon": 4}, {"x": 14, "y": 15, "icon": 3}, {"x": 15, "y": 17, "icon": 5}]})";

cMapLayer& openMap() {
    cMapLogic& map = *cMapLogic::GetInstance();
    map.GenerateMapScene(false);
    map.ChangeMap(kScene, JsonDocument::parse(kMapInfo).root());
    return dynamic_cast<cMapLayer&>(*map.GetMapScene()->GetChildNode(MapScreen::Walking));
}

void drawMap(benchmark::State& state) {
    const bench::GameStage stage(kCardCount);
    cMapLogic& map = *cMapLogic::GetInstance();
    cMapLayer& layer = openMap();

    // Each hop is cut short by the next, for a landing would ask the server.
    int frame = 0;
    bench::measureWarm(state, [&] {
        if (frame % kFramesPerHop == 0) layer.MoveTo(map.position() + engine::Point{frame / kFramesPerHop % 2, 0});
        ++frame;
        bench::Stage::runFrame();
    });
    map.ClearData(true);
}

void paintStillMap(benchmark::State& state) {
    const bench::GameStage stage(kCardCount);
    openMap();
    bench::Stage::measureFrames(state, true);
    cMapLogic::GetInstance()->ClearData(true);
}

BENCHMARK(drawMap)->Name("Frame/Map")->Apply(bench::byWallClock);
BENCHMARK(paintStillMap)->Name("Painted/StillMap")->Apply(bench::byWallClock);

}  // namespace
