#pragma once

#include <array>
#include <cstdint>

#include "Classes/model/market/PlayerTradeLog.h"
#include "common/Singleton.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

class MarketAllDLogPage;
class MarketDealCdtPage;
class MFindDDCdtPage;
class MFindDListPage;
class MFindDRariPage;
class MNameFindPage;
class MPutDealCdtPage;
class MRarityFindPage;
class MyDealPage;
class Reply;

/// The market's requests, the lists that they bring, and the deal that is being composed or accepted.
/// The bag and the backpack change only once the server has agreed. A registered page is forgotten once it has gone.
class MarketLoading : public engine::Object, public Singleton<MarketLoading> {
public:
    static constexpr int kNone = -1;

    /// Whether the player can give one wanted item.
    struct Cover {
        bool enough = false;
        // Of a prop: the count in the backpack, and what this item and those before it leave of that.
        int held = 0;
        int left = 0;
    };

    /// Shows the text of a refusal. A reply without an error code is neither refusal nor success.
    static bool succeeded(const Reply& reply);

    // Requests
    void loadPlayerTradeLog();
    /// Of the card kind given to `setRecordsCardId`; nothing is sent without one.
    void loadAllTradeLog();
    void loadTrade(int offeredPlayerCardId, const std::string& cardsText, const std::string& propsText);
    void loadCardListByStarQ(int quality, int star);
    void loadCardListByName(const std::string& text);
    /// The deals that offer a card of this kind.
    void loadTradeListByCardId(int cardId);
    void loadTradeListByStarQualityId(int star, int quality);
    /// The deals that want a card of this kind.
    void loadTradeListByCardIds(int cardId);
    void loadAgreeTrade(int tradeId, const std::string& givenText);
    void loadCancelTrade(int tradeId);

    // Who is told of the replies
    void setM_myDealPage(engine::Weak<MyDealPage> page) { m_myDealPage = std::move(page); }
    void setM_marketAllDLogPage(engine::Weak<MarketAllDLogPage> page) { m_marketAllDLogPage = std::move(page); }
    void setM_mPutDealCdtPage(engine::Weak<MPutDealCdtPage> page) { m_mPutDealCdtPage = std::move(page); }
    void setM_mRarityFindPage(engine::Weak<MRarityFindPage> page) { m_mRarityFindPage = std::move(page); }
    void setM_mNameFindPage(engine::Weak<MNameFindPage> page) { m_mNameFindPage = std::move(page); }
    void setM_mFindDListPage(engine::Weak<MFindDListPage> page) { m_mFindDListPage = std::move(page); }
    void setM_mFindDDCdtPage(engine::Weak<MFindDDCdtPage> page) { m_mFindDDCdtPage = std::move(page); }
    void setM_mFindDRariPage(engine::Weak<MFindDRariPage> page) { m_mFindDRariPage = std::move(page); }
    void setM_marketDealCdtPage(engine::Weak<MarketDealCdtPage> page) { m_marketDealCdtPage = std::move(page); }
    void releaseM_myDealPage() { m_myDealPage.reset(); }
    void releaseM_marketAllDLogPage() { m_marketAllDLogPage.reset(); }
    void releaseM_mPutDealCdtPage() { m_mPutDealCdtPage.reset(); }
    void releaseM_mRarityFindPage() { m_mRarityFindPage.reset(); }
    void releaseM_mNameFindPage() { m_mNameFindPage.reset(); }
    void releaseM_mFindDListPage() { m_mFindDListPage.reset(); }
    void releaseM_mFindDDCdtPage() { m_mFindDDCdtPage.reset(); }
    void releaseM_mFindDRariPage() { m_mFindDRariPage.reset(); }
    void releaseM_marketDealCdtPage() { m_marketDealCdtPage.reset(); }

    // What the replies brought
    const PlayerTradeLogList& myTradeLogs() const { return m_myTradeLogs; }
    const PlayerTradeLogList& allTradeLogs() const { return m_allTradeLogs; }
    const PlayerTradeLogList& foundDeals() const { return m_foundDeals; }
    const MarketCardList& starQualityCards() const { return m_starQualityCards; }
    const MarketCardList& nameCards() const { return m_nameCards; }
    void setRecordsCardId(int cardId) { m_recordsCardId = cardId; }

    // The deal being composed
    void resetWanted();
    const std::array<WantedItem, kWantedSlots>& wanted() const { return m_wanted; }
    void selectWantedSlot(int slot) { m_wantedSlot = slot; }
    void fillWantedSlot(WantedItem item) { m_wanted.at(m_wantedSlot) = std::move(item); }
    std::string wantedCardsText() const;  ///< 12;40
    std::string wantedPropsText() const;  ///< 7_3;9_1

    // The found deal being looked at
    int selectedTradeId() const { return m_selectedTradeId; }
    void selectTrade(int tradeId) { m_selectedTradeId = tradeId; }
    /// Picks what accepting a deal would take from the player, for each item in turn: the first card of its kind
    /// that is not yet picked, or its count of a prop.
    std::vector<Cover> pickItemsToGive(const std::vector<WantedItem>& items);
    /// Whether the player could give every item of a listed deal. Every wanted prop joins the tally, given or not,
    /// and the cards picked for an accept page stay picked.
    bool canGiveAll(const std::vector<WantedItem>& items);
    /// The player card ids that were picked last.
    std::string givenCardsText() const;

private:
    struct PropCount {
        int treasureId;
        int count;
    };

    /// A reply handler that runs `action` with the "msg" of a success.
    template <class Action>
    engine::Callback<const Reply&> onSuccess(Action action);
    void showFoundDeals(Json msg);
    Cover pickCard(int cardId);
    Cover pickProp(int treasureId, int count);
    /// The backpack's count of a prop less what the tally already holds of it.
    /// Wide enough for a tally that holds counts which the backpack could never pay.
    int64_t unpickedCount(int treasureId) const;

    engine::Weak<MyDealPage> m_myDealPage;
    engine::Weak<MarketAllDLogPage> m_marketAllDLogPage;
    engine::Weak<MPutDealCdtPage> m_mPutDealCdtPage;
    engine::Weak<MRarityFindPage> m_mRarityFindPage;
    engine::Weak<MNameFindPage> m_mNameFindPage;
    engine::Weak<MFindDListPage> m_mFindDListPage;
    engine::Weak<MFindDDCdtPage> m_mFindDDCdtPage;
    engine::Weak<MFindDRariPage> m_mFindDRariPage;
    engine::Weak<MarketDealCdtPage> m_marketDealCdtPage;

    PlayerTradeLogList m_myTradeLogs;
    PlayerTradeLogList m_allTradeLogs;
    MarketCardList m_starQualityCards;
    MarketCardList m_nameCards;
    PlayerTradeLogList m_foundDeals;

    int m_wantedSlot = 0;
    std::array<WantedItem, kWantedSlots> m_wanted;
    std::vector<int> m_cardsToGive;
    std::vector<PropCount> m_propsToGive;
    int m_selectedTradeId = kNone;
    int m_recordsCardId = 0;
};
