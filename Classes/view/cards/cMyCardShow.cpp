/*
 * Shows a card list in a grid, ordered by the sort choice stored at loading or made later in the
 * pop-up, and hands a tap to the listener or, without one, to the detail page. init wires the
 * layout and must come before LoadCards, which needs the attached grid.
 */
#include "Classes/view/cards/cMyCardShow.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/view/cards/CardDetailPage.h"
#include "Classes/view/cards/cCardShowConfig.h"

namespace {

constexpr int kLayoutTag = 10001;

}  // namespace

bool cMyCardShow::init(eMyCardShowFrom from) {
    const bool standAlone = from == eMyCardShowFrom::StandAlone;
    m_layout =
        LayoutBinder(*this, g_GetUIName(standAlone ? "MyCardShow.json" : "MyCardShow_Page.json"), {.tag = kLayoutTag});
    // Only the page that stands alone has something to go back to; otherwise the button is not
    // even looked up.
    if (engine::Button* back = standAlone ? m_layout.button("btGoHome") : nullptr) {
        back->setPictures(g_GetUICommonName("BackBotton_normal.png"), g_GetUICommonName("BackBotton_selected.png"));
        back->onRelease({this, [this] { removeFromParent(); }});
    }
    m_layout.onTap("SoreButton", this, [this] { cCardShowConfig::showSortChoices({this, &cMyCardShow::Sort}); });
    m_grid.attach(m_layout.scrollPanel("AllCardScrollView"), CardGrid::Style::Cards,
                  {this, &cMyCardShow::onCardTapped});
    g_ShowGuide(this, guide::kSetTeam, 2);
    g_ShowGuide(this, guide::kSetSubstitute, 2);
    return m_layout.complete();
}

void cMyCardShow::LoadCards(const CardList& cards) {
    const CardSortChoice stored = m_sort.stored();
    m_grid.show(cards, stored.value());
    if (stored.isChosen()) m_layout.setText("lbmfSort", stored.label());
}

void cMyCardShow::Sort(int index) {
    // A refused choice leaves both the order and the label alone, so the two keep agreeing.
    if (!m_sort.choose(index)) return;
    m_grid.sort(m_sort.value());
    m_layout.setText("lbmfSort", m_sort.label());
}

void cMyCardShow::onCardTapped(engine::Widget* card) {
    if (m_onItemClick) {
        m_onItemClick(card);
    } else {
        g_AddToRunningScene(CardDetailPage::create(card->tag(), eDetailedType::Confirm, /*byCardKind=*/false));
    }
}
