/*
 * Keeps one chosen item among the items of a menu. A press records the item under the finger, and
 * a lift close to that point activates the item found there and then selects it, which unselects
 * the other enabled ones. Each item's callback is pointed at the menu, so activation by tap or by
 * code arrives at the single listener, while SwitchSelect changes the choice silently.
 */
#include "tavixsupport/ui/view/KxRadioMenu.h"

#include "engine/input/TouchDispatcher.h"

using engine::MenuItem;

KxRadioMenu* KxRadioMenu::create(bool swallow, engine::Size itemSize, eRadioMenu placement) {
    auto* menu = engine::create<KxRadioMenu>();
    if (!menu) return nullptr;
    menu->SetSwallowsTouche(swallow);
    menu->SetRadioMenu(itemSize, placement);
    return menu;
}

bool KxRadioMenu::setDealNodeEventBeginFunc(PressHook hook) {
    m_pDealNodeEventBeginFunc = hook;
    return true;
}

bool KxRadioMenu::SetRadioMenu(engine::Size itemSize, eRadioMenu placement) {
    m_itemSize = itemSize;
    m_placement = placement;
    return true;
}

bool KxRadioMenu::SetSwallowsTouche(bool swallow) {
    m_swallows = swallow;
    return true;
}

bool KxRadioMenu::SetClipNode(engine::Node* node) {
    m_clip.setNode(node);
    return true;
}

bool KxRadioMenu::setChangeSelectListener(const engine::MenuCallback& listener) {
    m_changeSelectListener = listener;
    return true;
}

// Items

void KxRadioMenu::addChild(engine::Node* child, int zOrder, int tag) {
    auto* item = dynamic_cast<MenuItem*>(child);
    if (!item) return;
    // The count is read before the item joins, so the first item gets place 0. In a row of items
    // 50 wide, the third sits at x = 100.
    const auto place = static_cast<float>(childCount());
    Menu::addChild(item, zOrder, tag);
    if (m_placement == eRadioMenu::Row) item->setPosition(place * m_itemSize.width, 0);
    if (m_placement == eRadioMenu::Column) item->setPosition(0, place * m_itemSize.height);
    item->setCallback({this, &KxRadioMenu::onItemActivated});
}

MenuItem* KxRadioMenu::GetMenuItemNode(int index) const {
    // The cast relies on addChild turning away everything that is not a MenuItem.
    return index >= 0 && index < childCount() ? static_cast<MenuItem*>(children()[index].get()) : nullptr;
}

bool KxRadioMenu::SwitchSelect(MenuItem* item, bool select) {
    if (!item || childCount() == 0) return false;
    if (!select) {
        item->unselect();
        // Unselecting an item other than the chosen one leaves the choice as it is.
        if (m_selectedItem == item) m_selectedItem.reset();
        return true;
    }
    m_selectedItem = item;
    item->select();
    for (int i = 0; i < childCount(); ++i) {
        MenuItem* other = GetMenuItemNode(i);
        if (other != item && other->isEnabled()) other->unselect();
    }
    return true;
}

bool KxRadioMenu::SwitchSelect(int index, bool select) {
    MenuItem* item = GetMenuItemNode(index);
    return item && item->isEnabled() && SwitchSelect(item, select);
}

bool KxRadioMenu::SwitchSelectbyTag(int tag, bool select) {
    auto* item = childByTag<MenuItem>(tag);
    return item && item->isEnabled() && SwitchSelect(item, select);
}

bool KxRadioMenu::CallSwitchSelect(int index) {
    if (!SwitchSelect(index, true)) return false;
    // SwitchSelect gives true here only after storing the item, so the lock finds it.
    m_selectedItem.lock()->activate();
    return true;
}

// Touches

void KxRadioMenu::registerForTouches() {
    // The swallow flag is read here, so a later change of it waits for the next registration.
    engine::TouchDispatcher::instance().addHandler(this, 0, m_swallows);
}

bool KxRadioMenu::onTouchBegan(engine::Touch* touch) {
    if (!isVisibleInTree() || !isEnabled() || !isTouchEnabled() || !m_clip.admits(*touch)) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;

    m_pressLocation = touch->location();
    m_selectedItem = item;
    m_tracking = true;
    if (m_pDealNodeEventBeginFunc) m_pDealNodeEventBeginFunc(m_pressSound);
    return true;
}

void KxRadioMenu::onTouchEnded(engine::Touch* touch) {
    m_tracking = false;
    if (!isTap(m_pressLocation, touch->location())) return;
    // The item is looked up afresh where the finger lifts, and held by a strong reference because
    // the listener may remove it from the menu during activate.
    if (const engine::Ref<MenuItem> item = itemForTouch(touch)) {
        m_selectedItem = item;
        item->activate();
        SwitchSelect(item.get(), true);
    }
}

void KxRadioMenu::onEnter() {
    m_clip.forgetUnlessAncestorOf(*this);
    Menu::onEnter();
}

void KxRadioMenu::onExit() {
    m_clip.forget();
    m_tracking = false;
    Layer::onExit();  // Not the menu's, which would unselect the chosen item.
}
