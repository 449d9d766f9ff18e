/*
 * Recolours a label whenever the menu item around it shows a new state. The base item's
 * `showState` is extended to call `UpdateLabel`, which picks one of three stored colours, and
 * `SetColLabel` applies new ones at once.
 */
#include "tavixsupport/ui/control/KxMenuItemSpriteLabel.h"

#include "engine/scene/Colorable.h"

using engine::Color3;

bool KxMenuItemSpriteLabel::init(engine::Node* label, const std::string& normal, const std::string& selected,
                                 const std::string& disabled, const engine::MenuCallback& callback) {
    // Tested before the base is set up, since the later colour changes need this interface.
    const auto* colorable = dynamic_cast<engine::Colorable*>(label);
    if (!colorable || !ImageMenuItem::init(normal, selected, disabled, callback)) return false;
    m_label = label;
    addChild(label);
    m_normalColor = m_selectedColor = m_disabledColor = colorable->color();
    return true;
}

void KxMenuItemSpriteLabel::SetColLabel(Color3 normal, Color3 selected, Color3 disabled) {
    m_normalColor = normal;
    m_selectedColor = selected;
    m_disabledColor = disabled;
    UpdateLabel();
}

void KxMenuItemSpriteLabel::UpdateLabel() {
    // The cast of a null label gives null, so a state shown before `init` has stored the label
    // does nothing.
    if (auto* colorable = dynamic_cast<engine::Colorable*>(m_label.get())) {
        // Disabled comes before selected, so an item that is both shows the disabled colour.
        colorable->setColor(!isEnabled() ? m_disabledColor : isSelected() ? m_selectedColor : m_normalColor);
    }
}

void KxMenuItemSpriteLabel::showState() {
    ImageMenuItem::showState();
    UpdateLabel();
}
