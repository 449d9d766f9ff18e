// What a frame of the walking map costs while the hero hops and the camera follows.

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

void drawMap(benchmark::State& state) {
    const bench::GameStage stage(kCardCount);
    cMapLogic& map = *cMapLogic::GetInstance();
    map.GenerateMapScene(false);
    map.ChangeMap(kScene, JsonDocument::parse(kMapInfo).root());
    auto& layer = dynamic_cast<cMapLayer&>(*map.GetMapScene()->GetChildNode(MapScreen::Walking));

    // Each hop is cut short by the next, for a landing would ask the server.
    int frame = 0;
    bench::measureWarm(state, [&] {
        if (frame % kFramesPerHop == 0) layer.MoveTo(map.position() + engine::Point{frame / kFramesPerHop % 2, 0});
        ++frame;
        bench::Stage::runFrame();
    });
    map.ClearData(true);
}

BENCHMARK(drawMap)->Name("Frame/Map")->Apply(bench::byWallClock);

}  // namespace
