#include "engine/control/PressZoom.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr int kActionTag = 0x7a6f6f6d;  // far from any tag that a screen picks
constexpr float kPressedScale = 1.1f;
constexpr float kSeconds = 0.05f;

}  // namespace

void PressZoom::setPressed(Node& node, bool pressed) {
    if (pressed == m_pressed) return;
    m_pressed = pressed;

    if (pressed) {
        m_restingScale = {node.scaleX(), node.scaleY()};
        const Point scale = m_restingScale * kPressedScale;
        node.runAction(actions::tagged(kActionTag, actions::scaleTo(kSeconds, scale.x, scale.y)));
    } else {
        // At once: the tap's handler may take the node out of the scene, where no action would finish.
        node.stopActionByTag(kActionTag);
        node.setScale(m_restingScale.x, m_restingScale.y);
    }
}

}  // namespace engine
