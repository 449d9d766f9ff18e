/*
 * Switches between three tab pages that share one area of the layout. Show is the single way to
 * change tab: it moves the highlight to the new button, drops the old page and builds the new one
 * from scratch, so no page keeps its state while another is open. The tab buttons, the kTabButtons
 * table and the values of eCardExternType must stay in the same order.
 */
#include "Classes/view/cards/cCardExtra.h"

#include "Classes/model/GameData.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/cCardFlagment.h"
#include "Classes/view/cards/cDismiss.h"
#include "Classes/view/cards/cMyCardShow.h"

namespace {

/// By `eCardExternType`.
constexpr const char* kTabButtons[] = {"MyCard", "Dismiss", "Flagment"};

engine::Node* createTab(eCardExternType tab) {
    if (tab == eCardExternType::Dismiss) return cDismiss::create();
    if (tab == eCardExternType::Pieces) return cCardFlagment::create();
    cMyCardShow* grid = cMyCardShow::create(eMyCardShowFrom::ExtrasTab);
    if (grid) grid->LoadCards(g_GetCardBag()->GetAllCard());
    return grid;
}

}  // namespace

bool cCardExtra::init(eCardExternType tab, bool withReturn) {
    if (tab >= eCardExternType::None) return false;
    m_layout = LayoutBinder(*this, g_GetUIName("CardExtra.json")).in("CardExtras");
    m_layout.onTap("return_Button", this, [this] { removeFromParent(); });
    m_layout.setVisible("return_Button", withReturn);
    for (int i = 0; i < std::ssize(kTabButtons); ++i) {
        m_layout.onTap(kTabButtons[i], this, [=, this] { Show(static_cast<eCardExternType>(i)); });
    }
    // The current tab starts as None, so this first call is not taken for a repeat and does build
    // a page.
    Show(tab);
    return m_layout.complete();
}

void cCardExtra::Show(eCardExternType tab) {
    // The range test comes first, so an invalid tab leaves m_tab as it was. The exchange then
    // stores the new tab and stops a second tap from rebuilding the open page.
    if (tab >= eCardExternType::None || std::exchange(m_tab, tab) == tab) return;
    ExchangeLabel(m_layout.button(kTabButtons[static_cast<int>(tab)]));

    if (m_page) m_page->removeFromParent();
    m_page = createTab(tab);
    engine::Widget* area = m_layout.widget("Externs");
    if (area && m_page) area->addNode(m_page);
}

void cCardExtra::ExchangeLabel(engine::Button* button) {
    if (!button) return;
    if (m_focused) {
        m_focused->setFocused(false);
        // The old button takes over the idle colour of the new one, so this must run before the
        // new title turns white.
        m_focused->setTitleColor(button->titleColor());
    }
    m_focused = button;
    button->setFocused(true);
    button->setTitleColor(engine::colors::kWhite);
}

bool cCardExtra::onTouchBegan(engine::Touch* touch) {
    WidgetLayer::onTouchBegan(touch);
    return true;
}
