#pragma once

#include "engine/control/MenuItem.h"

/// An image menu item that carries a label whose colour follows the item's state.
class KxMenuItemSpriteLabel : public engine::ImageMenuItem {
public:
    /// Null unless the label has a colour. That colour serves every state until `SetColLabel`.
    static KxMenuItemSpriteLabel* create(engine::Node* label, const std::string& normal, const std::string& selected,
                                         const std::string& disabled = {}, const engine::MenuCallback& callback = {}) {
        return engine::create<KxMenuItemSpriteLabel>(label, normal, selected, disabled, callback);
    }
    bool init(engine::Node* label, const std::string& normal, const std::string& selected, const std::string& disabled,
              const engine::MenuCallback& callback);

    engine::Node* label() const { return m_label; }
    virtual void SetColLabel(engine::Color3 normal, engine::Color3 selected, engine::Color3 disabled);
    void UpdateLabel();

protected:
    void showState() override;

private:
    engine::Ref<engine::Node> m_label;
    engine::Color3 m_normalColor;
    engine::Color3 m_selectedColor;
    engine::Color3 m_disabledColor;
};
