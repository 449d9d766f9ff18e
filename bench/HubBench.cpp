// What a frame of the hub costs, with its scenery turning and its cards sliding.

#include "Classes/view/hub/cMainLayer.h"
#include "bench/GameStage.h"

namespace {

constexpr int kCardCount = 30;

void drawHub(benchmark::State& state) {
    const bench::GameStage stage(kCardCount);
    stage.scene()->addChild(cMainLayer::create());
    bench::Stage::measureFrames(state);
}

BENCHMARK(drawHub)->Name("Frame/Hub")->Apply(bench::byWallClock);

}  // namespace
