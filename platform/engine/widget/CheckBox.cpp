/*
 * Shows one of three boxes and, while checked, one of two marks above it. A click flips the flag
 * and then calls the toggle listener, whereas setChecked by itself does not call it.
 */
#include "engine/widget/CheckBox.h"

namespace engine {

void CheckBox::setPictures(const Pictures& pictures) {
    m_box.load(pictures.box);
    m_pressedBox.load(pictures.pressedBox);
    m_disabledBox.load(pictures.disabledBox);
    m_mark.load(pictures.mark);
    m_disabledMark.load(pictures.disabledMark);
    refreshLook();
}

void CheckBox::setChecked(bool checked) {
    changeLook(m_checked, checked);
}

void CheckBox::touchEnded(Point point) {
    // Read before the base class handles the release, which may end the pressed state.
    const bool clicked = isPressed();
    if (clicked) setChecked(!m_checked);
    Widget::touchEnded(point);
    if (clicked) m_onToggle(this);
}

void CheckBox::refreshLook() {
    const Picture& box = pictureForState(m_box, m_pressedBox, m_disabledBox);
    for (Picture* picture : {&m_box, &m_pressedBox, &m_disabledBox}) picture->show(bounds(), picture == &box);
    // A pressed box keeps its ordinary mark.
    const Picture& mark = pictureForState(m_mark, m_mark, m_disabledMark);
    for (Picture* picture : {&m_mark, &m_disabledMark}) {
        picture->showAround(bounds().center(), m_checked && picture == &mark);
    }
}

}  // namespace engine
