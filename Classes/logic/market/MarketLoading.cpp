/*
 * Sends the market's requests and handles their replies: a success stores the list it brought, or
 * takes the agreed items out of the bag and backpack, and then updates the registered page if
 * there is one. The handlers all go through onSuccess, so a failed reply changes no data here. The
 * other half prepares deals, joining wanted items into text and picking what the player would
 * give, against a copy of the bag and a running tally of props. As canGiveAll refills that same
 * tally, pickItemsToGive must be the last of the two to run before loadAgreeTrade.
 */
#include "Classes/logic/market/MarketLoading.h"

#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/market/MFindDDCdtPage.h"
#include "Classes/view/market/MFindDListPage.h"
#include "Classes/view/market/MFindDRariPage.h"
#include "Classes/view/market/MNameFindPage.h"
#include "Classes/view/market/MPutDealCdtPage.h"
#include "Classes/view/market/MRarityFindPage.h"
#include "Classes/view/market/MarketAllDLogPage.h"
#include "Classes/view/market/MarketDealCdtPage.h"
#include "Classes/view/market/MyDealPage.h"

namespace {

// The separator goes in front of every item but the first, so no list ends in one and an empty
// list is an empty string.
void appendItem(std::string& text, const std::string& item) {
    if (!text.empty()) text += ';';
    text += item;
}

}  // namespace

bool MarketLoading::succeeded(const Reply& reply) {
    // The order matters: without a numeric code okOrShowError is not called, and no text is shown
    // for such a reply.
    return reply.root()["errorCode"].isNumber() && reply.okOrShowError();
}

template <class Action>
ReplyCallback MarketLoading::onSuccess(Action action) {
    // The handler can run long after the loader has returned, so an action must capture the
    // loader's parameters by value, not by reference.
    return {this, [action](const Reply& reply) {
                if (succeeded(reply)) action(reply.msg());
            }};
}

void MarketLoading::loadPlayerTradeLog() {
    const ReplyCallback show = onSuccess([this](Json msg) {
        // Stored whether or not a page is registered, and before uiInit, so that the page can read
        // the new list. The other list loaders keep the same order.
        m_myTradeLogs = PlayerTradeLogList(msg);
        if (m_myDealPage) m_myDealPage->uiInit();
    });
    GetPlayerCmd(eHttpServices::Trade, "getPlayerTradeLog")->Submit("TAG_getPlayerTradeLog", show);
}

void MarketLoading::loadAllTradeLog() {
    if (m_recordsCardId == 0) return;
    const ReplyCallback show = onSuccess([this](Json msg) {
        m_allTradeLogs = PlayerTradeLogList(msg);
        if (m_marketAllDLogPage) m_marketAllDLogPage->uiInit();
    });
    GetCmd(eHttpServices::Trade, "getAllTradeLog")->AddParam(m_recordsCardId)->Submit("TAG_getAllTradeLog", show);
}

void MarketLoading::loadTrade(int offeredPlayerCardId, const std::string& cardsText, const std::string& propsText) {
    const ReplyCallback handOver = onSuccess([this, offeredPlayerCardId](Json) {
        // Only the offered card leaves the bag; the two texts go to the server and change nothing
        // here.
        g_GetCardBag()->RemoveCardByID(offeredPlayerCardId);
        if (m_mPutDealCdtPage) m_mPutDealCdtPage->popBPanelInit();
    });
    GetPlayerCmd(eHttpServices::Trade, "trade")
        ->AddParam(offeredPlayerCardId)
        ->AddParam(cardsText)
        ->AddParam(propsText)
        ->Submit("TAG_trade", handOver);
}

// Quality comes before star here, while loadTradeListByStarQualityId takes star first. Both are
// ints, so swapped arguments would still compile.
void MarketLoading::loadCardListByStarQ(int quality, int star) {
    const ReplyCallback show = onSuccess([this](Json msg) {
        m_starQualityCards = MarketCardList(msg);
        if (m_mRarityFindPage) m_mRarityFindPage->cardScrollViewShow();
    });
    GetCmd(eHttpServices::Card, "getCardListByStarQ")
        ->AddParam(quality)
        ->AddParam(star)
        ->Submit("TAG_getCardListByStarQ", show);
}

void MarketLoading::loadCardListByName(const std::string& text) {
    const ReplyCallback show = onSuccess([this](Json msg) {
        m_nameCards = MarketCardList(msg);
        if (m_mNameFindPage) m_mNameFindPage->cardScrollViewShow();
    });
    GetCmd(eHttpServices::Card, "getCardListByName")->AddParam(text)->Submit("TAG_getCardListByName", show);
}

void MarketLoading::loadTradeListByCardId(int cardId) {
    GetCmd(eHttpServices::Trade, "getTradeListByCardId")
        ->AddParam(cardId)
        ->AddParam(g_GetPlayerId())
        ->Submit("TAG_getTradeListByCardId", onSuccess([this](Json msg) { showFoundDeals(msg); }));
}

void MarketLoading::loadTradeListByCardIds(int cardId) {
    GetCmd(eHttpServices::Trade, "getTradeListByCardIds")
        ->AddParam(cardId)
        ->AddParam(g_GetPlayerId())
        ->Submit("TAG_getTradeListByCardIds", onSuccess([this](Json msg) { showFoundDeals(msg); }));
}

void MarketLoading::showFoundDeals(Json msg) {
    // The search by star and quality fills this list as well, so it holds whichever reply came
    // last.
    m_foundDeals = PlayerTradeLogList(msg);
    if (m_mFindDListPage) m_mFindDListPage->uiInit();
}

void MarketLoading::loadTradeListByStarQualityId(int star, int quality) {
    const ReplyCallback show = onSuccess([this](Json msg) {
        m_foundDeals = PlayerTradeLogList(msg);
        if (m_mFindDRariPage) m_mFindDRariPage->cardScrollViewShow();
    });
    GetCmd(eHttpServices::Trade, "getTradeListByStarQualityId")
        ->AddParam(star)
        ->AddParam(quality)
        ->AddParam(g_GetPlayerId())
        ->Submit("TAG_getTradeListByStarQualityId", show);
}

// The server is told of the cards through givenText, while the removal here goes by the captured
// picks. Both must therefore come from the same run of pickItemsToGive.
void MarketLoading::loadAgreeTrade(int tradeId, const std::string& givenText) {
    // Copies, since looking at another deal picks anew while this reply may still be on its way.
    const ReplyCallback handOver = onSuccess([this, cards = m_cardsToGive, props = m_propsToGive](Json) {
        for (const int playerCardId : cards) g_GetCardBag()->RemoveCardByID(playerCardId);
        for (const PropCount& prop : props) g_GetBackpack()->removeNumById(prop.treasureId, prop.count);
        if (m_mFindDDCdtPage) m_mFindDDCdtPage->popBPanelInit();
    });
    GetPlayerCmd(eHttpServices::Trade, "agreeTrade")
        ->AddParam(tradeId)
        ->AddParam(givenText)
        ->Submit("TAG_agreeTrade", handOver);
}

void MarketLoading::loadCancelTrade(int tradeId) {
    const ReplyCallback tell = onSuccess([this](Json) {
        if (m_marketDealCdtPage) m_marketDealCdtPage->popAPanelInit();
    });
    GetPlayerCmd(eHttpServices::Trade, "cancelTrade")->AddParam(tradeId)->Submit("TAG_cancelTrade", tell);
}

void MarketLoading::resetWanted() {
    m_wantedSlot = 0;
    m_wanted.fill({});
}

std::string MarketLoading::wantedCardsText() const {
    std::string text;
    for (const WantedItem& item : m_wanted) {
        // Slots without a card are left out, so a position in the text is not a slot number: cards
        // in slots 0 and 2 become the first and second entries.
        if (item.isCard()) appendItem(text, std::to_string(item.id));
    }
    return text;
}

std::string MarketLoading::wantedPropsText() const {
    std::string text;
    for (const WantedItem& item : m_wanted) {
        if (item.isProp()) appendItem(text, std::to_string(item.id) + '_' + std::to_string(item.count));
    }
    return text;
}

std::vector<MarketLoading::Cover> MarketLoading::pickItemsToGive(const std::vector<WantedItem>& items) {
    // A fresh copy and empty tallies make each run independent of the last. Within a run, picks
    // add up: if two items want the same kind of card and the player owns one, the first is
    // covered and the second is not.
    g_GetCardBag()->setCardsCopy();
    m_cardsToGive.clear();
    m_propsToGive.clear();

    std::vector<Cover> covers;
    for (const WantedItem& item : items) {
        covers.push_back(item.isCard() ? pickCard(item.id) : pickProp(item.id, item.count));
    }
    return covers;
}

bool MarketLoading::canGiveAll(const std::vector<WantedItem>& items) {
    cCardBag* bag = g_GetCardBag();
    bag->setCardsCopy();
    m_propsToGive.clear();

    bool enough = true;
    for (const WantedItem& item : items) {
        if (item.isCard()) {
            const cCardBag::Cards owned = bag->GetAllCardIdCard(item.id);
            if (owned.empty()) {
                enough = false;
            } else {
                // Taken off the copy, not out of the bag, so that a second item of this kind needs
                // another card.
                bag->removeCardsCopyById(owned.front()->playerCardId);
            }
            continue;
        }
        // Checked before this item joins the tally, or it would be counted twice. With 5 in the
        // backpack and two items of 3 each, the first leaves 2 and the second comes to -1, which
        // is not enough.
        if (!g_GetBackpack()->findById(item.id) || unpickedCount(item.id) - item.count < 0) enough = false;
        m_propsToGive.push_back({item.id, item.count});
    }
    return enough;
}

int64_t MarketLoading::unpickedCount(int treasureId) const {
    int64_t unpicked = g_GetBackpack()->countOf(treasureId);
    for (const PropCount& picked : m_propsToGive) {
        if (picked.treasureId == treasureId) unpicked -= picked.count;
    }
    return unpicked;
}

MarketLoading::Cover MarketLoading::pickCard(int cardId) {
    const cCardBag::Cards owned = g_GetCardBag()->GetAllCardIdCard(cardId);
    if (owned.empty()) return {};
    // The argument names a kind of card, but the pick is one owned card, recorded by its player
    // card id.
    m_cardsToGive.push_back(owned.front()->playerCardId);
    g_GetCardBag()->removeCardsCopyById(m_cardsToGive.back());
    return {.enough = true};
}

MarketLoading::Cover MarketLoading::pickProp(int treasureId, int count) {
    if (!g_GetBackpack()->findById(treasureId)) return {};
    const int held = g_GetBackpack()->countOf(treasureId);
    const int64_t unpicked = unpickedCount(treasureId);
    // A refused item does not join the tally, so a later one may still be covered: with 5 held, a
    // count of 6 fails and a following 5 succeeds. A negative count is refused because it would
    // raise what later items find unpicked.
    if (count < 0 || count > unpicked) return {};
    m_propsToGive.push_back({treasureId, count});
    // With 10 held and 4 already picked, a count of 3 gives held 10 and left 3. The cast loses
    // nothing, since the check above keeps the result between 0 and the count held.
    return {.enough = true, .held = held, .left = static_cast<int>(unpicked - count)};
}

std::string MarketLoading::givenCardsText() const {
    // Holds the picked cards alone; picked props do not appear in it.
    std::string text;
    for (const int playerCardId : m_cardsToGive) appendItem(text, std::to_string(playerCardId));
    return text;
}
