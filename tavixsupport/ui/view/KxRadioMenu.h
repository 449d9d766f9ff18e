#pragma once

#include "engine/control/Menu.h"
#include "tavixsupport/ui/control/TouchClip.h"

/// How a radio menu places the items added to it: rightwards, upwards, or not at all.
enum class eRadioMenu { Row = 0, Column = 1, Free = 2 };

/// A menu of which at most one item is selected. The items' own callbacks give way to the menu's one listener.
class KxRadioMenu : public engine::Menu {
public:
    static KxRadioMenu* create(bool swallow, engine::Size itemSize, eRadioMenu placement);

    /// Installs the process-wide function that hears of every press on a radio item.
    static bool setDealNodeEventBeginFunc(PressHook hook);

    bool SetRadioMenu(engine::Size itemSize, eRadioMenu placement);
    bool SetSwallowsTouche(bool swallow);
    /// Only touches inside this ancestor's box count. It is forgotten when the menu leaves the scene.
    bool SetClipNode(engine::Node* node);
    /// The listener is given the item, for each tap and each `CallSwitchSelect`.
    bool setChangeSelectListener(const engine::MenuCallback& listener);

    virtual engine::MenuItem* GetMenuItemNode(int index) const;
    /// Selects or unselects an item without telling the listener. By index or tag, a disabled item gives false.
    bool SwitchSelect(engine::MenuItem* item, bool select);
    bool SwitchSelect(int index, bool select);
    bool SwitchSelectbyTag(int tag, bool select);
    /// Selects an item and tells the listener.
    bool CallSwitchSelect(int index);

    using Menu::addChild;
    /// Takes menu items only.
    void addChild(engine::Node* child, int zOrder, int tag) override;

    void registerForTouches() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch*) override { m_tracking = false; }
    void onEnter() override;
    void onExit() override;

private:
    static inline PressHook m_pDealNodeEventBeginFunc = nullptr;

    void onItemActivated(engine::Node* item) { m_changeSelectListener(item); }

    TouchClip m_clip;
    engine::MenuCallback m_changeSelectListener;
    bool m_swallows = true;
    eRadioMenu m_placement = eRadioMenu::Free;
    engine::Size m_itemSize;
    unsigned m_pressSound = 0;
    engine::Point m_pressLocation;
};
