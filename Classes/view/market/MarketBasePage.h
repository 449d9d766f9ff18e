#pragma once

#include <functional>
#include <initializer_list>

#include "Classes/view/common/TemplateList.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// The node tags by which the pages of the market find one another.
enum class MarketTag {
    None = -1,
    OfferedCard = 101,
    Summary,
    WantedKind,
    WantedCardSource,
    WantedFromOwn,
    WantedByRarity,
    WantedByName,
    WantedProp,
    SearchMenu,
    SearchByOwnCard,
    FoundDeals,
    SearchByRarity,
    SearchByName,
    MyDeals,
};

/// What all pages of the market do. They are siblings in the `MarketLayer`, each covering those opened before it.
class MarketBasePage : public engine::WidgetLayer {
protected:
    static constexpr int kLayoutTag = 90000;

    /// Loads "<name>.json", whose page is "<name>Panel", puts its dialogs away and lets its "returnBtn" close it.
    void load(const std::string& name);
    bool initList(TemplateList& list, const char* scrollView) const;
    /// Says in the middle of the page that its list is empty.
    void showEmptyTip(bool shown);
    /// Shows a dialog that is part of the layout, or puts it away.
    void showPanel(const char* name, bool shown) const;
    /// Each of these widgets calls the listener.
    void onTapAny(std::initializer_list<const char*> names, const engine::Widget::Listener& listener) const;
    /// Gives "cellPanel_0" and those after it one action each.
    void bindMenu(std::initializer_list<std::function<void()>> actions);

    // These do nothing once this page has been closed.
    void openPage(MarketBasePage* page, MarketTag tag = MarketTag::None);
    void closePages(std::initializer_list<MarketTag> tags);
    /// Closes these pages, and this one.
    void closeWith(std::initializer_list<MarketTag> tags);
    engine::Node* findPage(MarketTag tag) const;

    LayoutBinder m_layout;

private:
    engine::LabelWidget* m_emptyTip = nullptr;
};
