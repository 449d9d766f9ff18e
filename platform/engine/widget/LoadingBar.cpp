/*
 * Redraws the bar as a fraction of its picture after each change of picture, slicing, direction or
 * percentage.
 */
#include "engine/widget/LoadingBar.h"

namespace engine {

void LoadingBar::setPicture(const PictureSource& source) {
    m_bar.load(source);
    refreshLook();
}

void LoadingBar::setNineSlice(bool enabled) {
    m_bar.setNineSlice(enabled);
    refreshLook();
}

void LoadingBar::setCapInsets(Rect insets) {
    m_bar.setCapInsets(insets);
    refreshLook();
}

void LoadingBar::setDirection(Direction direction) {
    changeLook(m_direction, direction);
}

void LoadingBar::setPercent(int percent) {
    changeLook(m_percent, std::clamp(percent, 0, 100));
}

void LoadingBar::refreshLook() {
    // Dividing as float keeps the fraction: 35 gives 0.35, where integers would give 0.
    m_bar.showPart(bounds(), static_cast<float>(m_percent) / 100, m_direction == Direction::FromRight);
}

}  // namespace engine
