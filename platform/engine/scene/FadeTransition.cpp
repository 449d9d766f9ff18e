/*
 * Draws the scene that owns the current half of the fade, then black over it: a quarter through,
 * alpha is 127.5, rounded to 128.
 */
#include "engine/scene/FadeTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

void FadeTransition::draw() {
    const float progress = std::min(m_elapsed / m_duration, 1.0f);
    if (Scene* shown = progress < 0.5f ? m_leaving : m_arriving) shown->visit();
    const float darkness = 1 - std::abs(2 * progress - 1);
    Renderer::instance().fillRect({{}, contentSize()}, {0, 0, 0, static_cast<uint8_t>(std::lround(255 * darkness))});
}

}  // namespace engine
