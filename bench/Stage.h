#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"

namespace bench {

/// The engine set up for one benchmark: a headless 640 × 960 window, temporary folders and an empty running scene.
class Stage {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 960;
    static constexpr float kFrame = 1.0f / 60;

    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    engine::Scene* scene() const;
    /// The packaged root.
    const std::filesystem::path& folder() const { return m_folder; }
    void writeImage(const std::string& name, const engine::Image& image) const;

    /// Steps and draws one frame, and waits until its pixels exist.
    static void runFrame();
    /// A frame as the window draws it: sketched, and drawn only where it differs from the last, over a picture kept
    /// between frames.
    static void paintFrame();
    /// Times `runFrame`, or `paintFrame`, and reports the draw calls of a frame.
    static void measureFrames(benchmark::State& state, bool painted = false);

private:
    std::filesystem::path m_folder;
};

/// Times a frame after an untimed one, which pays for shaders and uploads.
template <class Frame>
void measureWarm(benchmark::State& state, Frame frame) {
    frame();
    for ([[maybe_unused]] auto iteration : state) frame();
}

/// For `Apply`: a software renderer works on other threads, so the time is the wall clock's, and the CPU time is that
/// of the whole process, every thread's, as a player's machine pays it.
void byWallClock(benchmark::internal::Benchmark* benchmark);

}  // namespace bench
