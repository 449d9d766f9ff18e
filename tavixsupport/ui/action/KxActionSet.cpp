#include "tavixsupport/ui/action/KxActionSet.h"

#include "engine/scene/Colorable.h"

void KxActionSet::start(engine::Node* target) {
    InstantAction::start(target);
    execuseAction();
}

bool KxPositionBySet::initWithPosition(engine::Point offset) {
    m_offset = offset;
    return true;
}

void KxPositionBySet::execuseAction() {
    target()->setPosition(target()->position() + m_offset);
}

bool KxFadeToSet::initWithAlpha(float opacity) {
    m_opacity = opacity;
    return true;
}

void KxFadeToSet::execuseAction() {
    if (auto* node = dynamic_cast<engine::Colorable*>(target())) {
        node->setOpacity(static_cast<uint8_t>(static_cast<int>(m_opacity)));
    }
}

bool KxRotateBySet::initWithParam(float x, float y) {
    m_angles = {x, y};
    return true;
}

void KxRotateBySet::execuseAction() {
    target()->setRotation(target()->rotationX() + m_angles.x, target()->rotationY() + m_angles.y);
}

bool KxScaleToSet::initWithParam(float x, float y) {
    m_scales = {x, y};
    return true;
}

void KxScaleToSet::execuseAction() {
    target()->setScale(m_scales.x, m_scales.y);
}

bool KxVisibleSet::initWithParam(bool visible) {
    m_visible = visible;
    return true;
}

void KxVisibleSet::execuseAction() {
    target()->setVisible(m_visible);
}
