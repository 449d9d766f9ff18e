#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// The running scene during a fade: it shows one scene going to black, then the next coming out of it.
class FadeTransition : public Scene {
public:
    /// There need not be a scene to leave.
    FadeTransition(Scene* leaving, Scene* arriving, float seconds)
        : m_leaving(leaving), m_arriving(arriving), m_duration(seconds) {}

    Scene* leaving() const { return m_leaving; }
    Scene* arriving() const { return m_arriving; }
    void advance(float seconds) { m_elapsed += seconds; }
    bool isOver() const { return m_elapsed >= m_duration; }

    void draw() override;

private:
    Ref<Scene> m_leaving;
    Ref<Scene> m_arriving;
    float m_duration;
    float m_elapsed = 0;
};

}  // namespace engine
