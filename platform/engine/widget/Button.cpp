/*
 * Keeps three pictures and a title in step with the button's state. Changes of picture or slicing
 * end in refreshLook, which shows one picture, hides the other two and centres the title.
 */
#include "engine/widget/Button.h"

namespace engine {

Button::Button() : m_title(Label::create({}, kDefaultFont, kDefaultFontSize)) {
    addNode(m_title, kLookZOrder + 1);
    setTouchEnabled(true);
}

void Button::setPictures(const PictureSource& normal, const PictureSource& pressed, const PictureSource& disabled) {
    m_normal.load(normal);
    m_pressed.load(pressed);
    m_disabled.load(disabled);
    refreshLook();
}

void Button::setNineSlice(bool enabled) {
    for (Picture* picture : {&m_normal, &m_pressed, &m_disabled}) picture->setNineSlice(enabled);
    refreshLook();
}

void Button::setCapInsets(Rect insets) {
    for (Picture* picture : {&m_normal, &m_pressed, &m_disabled}) picture->setCapInsets(insets);
}

void Button::refreshLook() {
    const Rect area = bounds();
    const Picture& current = currentPicture();
    // Only the normal picture is darkened, as it also stands in for a state that has no picture of
    // its own.
    m_normal.setDimmed(!isBright() || isHighlighted());
    for (Picture* picture : {&m_normal, &m_pressed, &m_disabled}) {
        if (usesCustomSize()) {
            picture->show(area, picture == &current);
        } else {
            picture->showAround(area.center(), picture == &current);
        }
    }
    m_title->setPosition(area.center());
    m_title->setOpacity(opacity());
}

}  // namespace engine
