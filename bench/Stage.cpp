/*
 * Gives a benchmark a running engine and drives its frames. Each stage points the file system at a
 * new temporary folder and starts an empty scene, while the window is kept for the stages that
 * follow. The frame functions are static and reach the scene through the director, so they need a
 * living stage.
 */
#include "bench/Stage.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Immortal.h"
#include "engine/io/FileSystem.h"
#include "engine/render/FramePainter.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace bench {

using namespace engine;

Stage::Stage() {
    // One window serves every benchmark, as shader programs and texture pages outlive a stage.
    auto& window = immortal<std::unique_ptr<GlWindow>>();
    std::string error;
    // A failed opening leaves the pointer null, so the next stage tries again.
    if (!window) window = GlWindow::open({.width = kWidth, .height = kHeight, .headless = true}, error);
    if (!window) throw std::runtime_error(error);

    std::string folder = std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX";
    // `mkdtemp` writes the name it chose over the six X's, so `folder` holds the real path only
    // after this call.
    if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
    m_folder = folder;
    FileSystem::instance().setPackagedRoot(m_folder);
    FileSystem::instance().setWritableRoot(m_folder / "data");

    Director::instance().runScene(Scene::create());
    Director::instance().step(kFrame);
}

Stage::~Stage() {
    Director::instance().purge();
    // With an error code `remove_all` reports a failure instead of throwing, and an exception
    // leaving a destructor would end the process.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

Scene* Stage::scene() const {
    return Director::instance().runningScene();
}

void Stage::writeImage(const std::string& name, const Image& image) const {
    // The name may contain folders, which are made first.
    const std::filesystem::path path = m_folder / name;
    std::filesystem::create_directories(path.parent_path());
    if (!image.save(path)) throw std::runtime_error("cannot write " + name);
}

void Stage::runFrame() {
    Director::instance().step(kFrame);
    Director::instance().draw();
    glFinish();
}

void Stage::paintFrame() {
    // Its picture lasts from one stage to the next, as the window's does from one scene to the next.
    static FramePainter painter(FramePainter::Keeping::Texture, false);
    Director::instance().step(kFrame);
    painter.paint([] { Director::instance().runningScene()->visit(); });
    glFinish();
}

void Stage::measureFrames(benchmark::State& state, bool painted) {
    measureWarm(state, painted ? paintFrame : runFrame);
    // Read after the loop, so that the warm-up and the timed frames are over.
    state.counters["draws"] = Renderer::instance().drawCallCount();
}

void byWallClock(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

}  // namespace bench
