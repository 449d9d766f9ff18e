#include "engine/control/MenuItem.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr Color3 kDisabledLabelColor{126, 126, 126};

void addAtOrigin(Node& parent, Node* child) {
    if (!child) return;
    child->setAnchor({0, 0});
    child->setPosition(0, 0);
    parent.addChild(child);
}

Sprite* optionalSprite(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

}  // namespace

MenuItem::MenuItem() {
    setAnchor({0.5f, 0.5f});
}

bool MenuItem::init(const MenuCallback& callback) {
    setCallback(callback);
    return true;
}

void MenuItem::activate() {
    const Ref<MenuItem> keptAlive(this);
    if (m_enabled) m_callback(this);
}

void MenuItem::select() {
    m_selected = true;
    showState();
}

void MenuItem::unselect() {
    m_selected = false;
    showState();
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showState();
}

bool SpriteMenuItem::init(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback) {
    if (!normal) return false;
    m_normal = normal;
    m_selectedImage = selected != normal ? selected : nullptr;
    m_disabled = disabled != normal ? disabled : nullptr;
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) addAtOrigin(*this, image);
    setContentSize(normal->contentSize());
    SpriteMenuItem::showState();
    return MenuItem::init(callback);
}

void SpriteMenuItem::showState() {
    Node* shown = m_normal;
    if (!isEnabled()) {
        if (m_disabled) shown = m_disabled;
    } else if (isSelected() && m_selectedImage) {
        shown = m_selectedImage;
    }
    for (Node* image : {m_normal.get(), m_selectedImage.get(), m_disabled.get()}) {
        if (image) image->setVisible(image == shown);
    }
}

bool ImageMenuItem::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                         const MenuCallback& callback) {
    return SpriteMenuItem::init(optionalSprite(normal), optionalSprite(selected), optionalSprite(disabled), callback);
}

bool LabelMenuItem::init(Node* label, const MenuCallback& callback) {
    if (!label) return false;
    m_label = label;
    addAtOrigin(*this, label);
    setContentSize(label->contentSize());
    return MenuItem::init(callback);
}

void LabelMenuItem::setEnabled(bool enabled) {
    if (auto* label = dynamic_cast<Colorable*>(m_label.get()); label && enabled != isEnabled()) {
        if (!enabled) m_enabledColor = label->color();
        label->setColor(enabled ? m_enabledColor : kDisabledLabelColor);
    }
    MenuItem::setEnabled(enabled);
}

void LabelMenuItem::showState() {
    m_zoom.setPressed(*this, isSelected() && isEnabled());
}

bool ToggleMenuItem::init(const std::vector<MenuItem*>& items, const MenuCallback& callback) {
    if (items.empty() || std::count(items.begin(), items.end(), nullptr) > 0) return false;
    for (MenuItem* item : items) {
        m_items.emplace_back(item);
        addAtOrigin(*this, item);
    }
    setSelectedIndex(0);
    return MenuItem::init(callback);
}

void ToggleMenuItem::setSelectedIndex(std::size_t index) {
    if (index >= m_items.size()) return;
    m_index = index;
    setContentSize(m_items[index]->contentSize());
    showState();
}

void ToggleMenuItem::activate() {
    if (isEnabled()) setSelectedIndex((m_index + 1) % m_items.size());
    MenuItem::activate();
}

void ToggleMenuItem::showState() {
    for (const auto& item : m_items) {
        item->setVisible(item == m_items[m_index]);
        item->setEnabled(isEnabled());
        if (isSelected()) {
            item->select();
        } else {
            item->unselect();
        }
    }
}

}  // namespace engine
