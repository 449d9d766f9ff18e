#include "engine/control/Menu.h"

namespace engine {

Menu::Menu() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

bool Menu::init(const std::vector<MenuItem*>& items) {
    for (MenuItem* item : items) {
        if (item) addChild(item);
    }
    return true;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (m_tracking || !m_enabled || !isVisibleInTree()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;

    m_tracking = true;
    m_selectedItem = item;
    item->select();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (m_tracking) moveSelectionTo(itemForTouch(touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (!m_tracking) return;
    const Ref<MenuItem> item = m_enabled && isVisibleInTree() ? itemForTouch(touch) : nullptr;
    m_tracking = false;
    moveSelectionTo(nullptr);
    if (item) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
    if (!m_tracking) return;
    m_tracking = false;
    moveSelectionTo(nullptr);
}

void Menu::setTouchEnabled(bool enabled) {
    if (!enabled) Menu::onTouchCancelled(nullptr);
    Layer::setTouchEnabled(enabled);
}

void Menu::onExit() {
    Menu::onTouchCancelled(nullptr);
    Layer::onExit();
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    for (const auto& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (Rect({}, item->contentSize()).contains(item->toNodeSpace(touch->location()))) return item;
    }
    return nullptr;
}

void Menu::moveSelectionTo(MenuItem* item) {
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselect();
    m_selectedItem = item;
    if (item) item->select();
}

}  // namespace engine
