/*
 * Keeps two sprites stacked in one control and shows the one that matches the state. A press and a
 * call from code both go through `setChecked`, which stores the state, refreshes the sprites and
 * then sends the event, so listeners already find the new state in place.
 */
#include "tavixsupport/ui/control/KxCheckBox.h"

#include "tavixsupport/ui/builder/Placement.h"

using engine::Sprite;

namespace {

constexpr uint8_t kDisabledOpacity = 128;

}  // namespace

KxCheckBox* KxCheckBox::create(const std::string& uncheckedFile, const std::string& checkedFile) {
    return create(Sprite::create(uncheckedFile), Sprite::create(checkedFile));
}

KxCheckBox* KxCheckBox::create(Sprite* unchecked, Sprite* checked) {
    return engine::create<KxCheckBox, &KxCheckBox::initWithSprites>(unchecked, checked);
}

bool KxCheckBox::initWithSprites(Sprite* unchecked, Sprite* checked) {
    if (!unchecked || !checked || !Control::init()) return false;
    m_uncheckedSprite = unchecked;
    m_checkedSprite = checked;

    const engine::Size off = unchecked->boundingBox().size;
    const engine::Size on = checked->boundingBox().size;
    anchorAt(*this, kCenter);
    // Each dimension takes the larger of the two, so pictures of 30 by 20 and 24 by 28 make a box
    // of 30 by 28 and either fits when centred.
    setContentSize({std::max(off.width, on.width), std::max(off.height, on.height)});
    for (Sprite* sprite : {unchecked, checked}) {
        centerIn(*sprite, {{}, contentSize()});
        addChild(sprite);
    }
    // Brings the sprites into line with the state, as both are visible until now.
    setChecked(false);
    return true;
}

void KxCheckBox::setChecked(bool checked) {
    m_checked = checked;
    needsLayout();
    // Sent even when the state is the same as before, so a listener that calls `setChecked`
    // without a condition would call itself again.
    sendEvent(engine::ControlEvent::ValueChanged);
}

bool KxCheckBox::onTouchBegan(engine::Touch* touch) {
    if (!acceptsTouch(touch)) return false;
    setChecked(!m_checked);
    return true;
}

void KxCheckBox::needsLayout() {
    const auto show = [this](Sprite* sprite, bool visible) {
        // The sprite setters accept null, so either picture may be absent here.
        if (!sprite) return;
        sprite->setVisible(visible);
        sprite->setOpacity(isEnabled() ? 255 : kDisabledOpacity);
    };
    show(m_checkedSprite, m_checked);
    show(m_uncheckedSprite, !m_checked);
}
