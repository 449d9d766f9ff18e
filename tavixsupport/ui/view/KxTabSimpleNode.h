#pragma once

#include "tavixsupport/ui/view/KxRadioMenu.h"
#include "tavixsupport/ui/view/KxScrollViewEx.h"

/// The pages of a tab node, which owns them as its children.
struct stPageNodeAll {
    std::vector<engine::Weak<engine::Node>> pages;

    bool RemoveNode(const engine::Node* node);
    /// Shows one page and hides the others, or only hides that page.
    bool SwitchVisible(int index, bool show) const;
};

/// A bar of tabs above an area in which each tab shows its own page.
class KxTabSimpleNode : public engine::Node {
public:
    /// Only tabs along the top are arranged; otherwise that is left to the owner.
    enum class eDirectionMenu { Top = 0, Unarranged = 1 };
    /// Is given no node, and a pointer to the new page's index (an `unsigned`).
    using SwitchListener = engine::Callback<engine::Node*, void*>;

    /// With `sizePages` each page gets the size of the page area. With `scrollTabs` the bar scrolls within
    /// `tabBarSize`, of which (0, 0) means the view's width. Null unless the view is larger than a tab both ways.
    static KxTabSimpleNode* create(engine::Size viewSize, engine::Size tabSize, const SwitchListener& listener,
                                   bool sizePages, bool scrollTabs, engine::Size tabBarSize = {},
                                   const std::string& backgroundImage = {},
                                   eDirectionMenu direction = eDirectionMenu::Top);
    bool initWithViewSize(engine::Size viewSize, engine::Size tabSize, const SwitchListener& listener, bool sizePages,
                          bool scrollTabs, engine::Size tabBarSize, const std::string& backgroundImage,
                          eDirectionMenu direction);

    /// The first page starts visible, though no page is current before the first switch.
    bool AddPage(engine::MenuItem* tab, engine::Node* page);
    /// Does not tell the listener. False for the current page.
    bool SwitchPageNode(int index);
    /// As if the tab were tapped.
    bool CallSwitchPageNode(int index) { return m_tabMenu->CallSwitchSelect(index); }

    int currentPage() const { return m_currentPage; }
    engine::Size pageAreaSize() const { return m_pageAreaSize; }
    engine::Node* GetPageNode(int index) const;
    engine::MenuItem* GetItemNode(int index) const { return m_tabMenu->GetMenuItemNode(index); }

    /// The tab of a removed page stays.
    void removeChild(engine::Node* child, bool cleanUp = true) override;

private:
    engine::Node* addTabBar(bool scrollTabs);
    void fitTabBar();
    void onTabSelected(engine::Node* tab);

    engine::Ref<KxScrollViewEx> m_tabScrollView;
    engine::Ref<KxRadioMenu> m_tabMenu;
    engine::Ref<engine::NineSlice> m_background;
    stPageNodeAll m_pages;
    bool m_sizesPages = false;
    int m_pageCount = 0;
    int m_currentPage = -1;
    engine::Size m_tabSize;
    engine::Size m_pageAreaSize;
    engine::Size m_tabBarSize;
    eDirectionMenu m_direction = eDirectionMenu::Top;
    SwitchListener m_switchListener;
};
