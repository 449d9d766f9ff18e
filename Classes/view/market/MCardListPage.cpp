/*
 * Filters the card bag down to the tradable cards, sorts them and shows them in rows of three. The
 * chosen order is kept in the user defaults and is used again when the page is next opened. A tap
 * on a card ends in choose(), where the mode decides between looking at that very card and
 * searching for deals about its kind.
 */
#include "Classes/view/market/MCardListPage.h"

#include "Classes/logic/cards/CardSort.h"
#include "Classes/logic/market/MarketLoading.h"
#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/cards/CardPanel.h"
#include "Classes/view/market/MarketLook.h"
#include "engine/io/UserDefaults.h"

namespace {

constexpr char kOrderKey[] = "mCardListPageSort";
/// Numbered from 0, where the choices of `g_SortCards` begin at 1.
constexpr int kOrders = 6;
constexpr int kColumns = 3;
constexpr float kCardScale = 0.4f;

std::string labelOf(int order) {
    return g_Text(nsCommon::StringFormat("MCardListPage_sort_%d", order));
}

// A stored value outside 0 to 5 falls back to 0, so the result can be used for a label and for
// sorting without another check.
int storedOrder() {
    const int order = engine::UserDefaults::instance().integer(kOrderKey);
    return order >= 0 && order < kOrders ? order : 0;
}

// All conditions must hold: a card of quality 3 that is neither a hero nor marked is still left
// out unless its isTrade is 1.
bool isTradable(const stCard* card) {
    const bool common = card->qualityId == 1 || card->qualityId == 2;
    return !card->isHero && card->marked != 1 && !common && card->isTrade == 1;
}

}  // namespace

bool MCardListPage::init(Mode mode) {
    m_mode = mode;
    load("marketCardListPage");
    if (mode == Mode::DealsOffering || mode == Mode::DealsWanting) {
        m_layout.setText("titleLabel", g_Text("MCardListPage_titleLabel"));
    }
    m_layout.onTap("sortBtn", this, [this] { showPanel("sortPanel", true); });
    m_layout.onTap("sortPanel", this, [this] { showPanel("sortPanel", false); });
    const LayoutBinder orders = m_layout.in("sortScrollView");
    for (int i = 0; i < kOrders; ++i) {
        orders.setText({"textBtn_%d", i}, labelOf(i));
        orders.onTap(
            {"textBtn_%d", i}, this, [this, i] { sortBy(i); }, i);
    }
    if (!initList(m_list, "cardScrollView") || !m_layout.complete()) return false;
    // Comes after initList(), since it fills the list bound there.
    showCards(storedOrder());
    return true;
}

void MCardListPage::sortBy(int order) {
    engine::UserDefaults::instance().setInteger(kOrderKey, order);
    showCards(order);
}

void MCardListPage::showCards(int order) {
    CardList cards;
    std::ranges::copy_if(g_GetCardBag()->GetAllCard(), std::back_inserter(cards), isTradable);
    g_SortCards(cards, order + 1);
    m_layout.setText("labelSort", labelOf(order));
    showEmptyTip(cards.empty());

    // The player's own cards are all listed, but only the rows in view are built.
    const size_t rows = (cards.size() + kColumns - 1) / kColumns;
    // Rounds up: 7 cards give (7 + 2) / 3 = 3 rows. The count is taken before the vector moves
    // into the callback, which has to own it because rows are built after this method returns.
    m_list.showFromTop(rows, [this, cards = std::move(cards)](size_t index) {
        const TemplateList::Row row = m_list.addRow(static_cast<int>(index));
        const size_t first = index * kColumns;
        // The last row may be short: with 7 cards, row 2 starts at 6 and ends at min(9, 7), so it
        // gets one card in column 0.
        for (size_t i = first; i < std::min(first + kColumns, cards.size()); ++i) addCard(row, i - first, *cards[i]);
    });
}

void MCardListPage::addCard(const TemplateList::Row& row, int column, const stCard& card) {
    const std::string name = "card" + std::to_string(card.playerCardId);
    const std::string place = marketLook::partOfItem("imgBg_%d_%d", column + 1);
    engine::Widget* cell = row.image(name.c_str(), g_GetUICommonName("roleBg.png"), place.c_str());
    cell->setTag(card.playerCardId);
    cell->setTouchEnabled(true);
    // Copies both ids, so the handler holds no reference to the card. One names the player's own
    // copy, the other its kind.
    cell->onRelease({this, [this, id = card.playerCardId, kind = static_cast<int>(card.cardId)] { choose(id, kind); }});
    if (CardPanel* panel = CardPanel::create(&card, CardPanel::Mode::Level)) {
        panel->setScale(kCardScale);
        cell->addChild(panel);
    }
}

// The offering modes need the player's own copy, the deal modes only the kind. For deals the
// result page is opened before the request is sent.
void MCardListPage::choose(int playerCardId, int cardId) {
    switch (m_mode) {
        case Mode::Offer: return lookAtOwnCard(playerCardId, MarketDetailPage::Mode::Offer);
        case Mode::Wanted: return lookAtOwnCard(playerCardId, MarketDetailPage::Mode::WantedFromOwn);
        case Mode::DealsOffering: openFoundDeals(); return MarketLoading::getInstance()->loadTradeListByCardId(cardId);
        case Mode::DealsWanting: openFoundDeals(); return MarketLoading::getInstance()->loadTradeListByCardIds(cardId);
    }
}

void MCardListPage::lookAtOwnCard(int playerCardId, MarketDetailPage::Mode mode) {
    const auto show = [this, playerCardId, mode](const Reply& reply) {
        // Looked up again when the reply comes, as the card may have left the bag meanwhile; then
        // no page opens. The reply is loaded into the card before the detail page is made from it.
        stCard* card = g_GetCardBag()->GetCardByID(playerCardId);
        if (!MarketLoading::succeeded(reply) || !card) return;
        card->LoadData(reply.msg());
        openPage(MarketDetailPage::create(card, MarketDetailPage::kNoTrade, mode));
    };
    GetCmd(eHttpServices::PlayerCard, "getMyCardInfo")->AddParam(playerCardId)->Submit("getMyCardInfo", {this, show});
}
