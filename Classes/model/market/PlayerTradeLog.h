#pragma once

#include <optional>

#include "Classes/model/market/MarketItems.h"
#include "Classes/model/stCard.h"

/// One deal: a card that is put up, and what is wanted for it.
struct PlayerTradeLog {
    // Seconds of the server's clock.
    double createTime = 0;
    double finishTime = 0;
    int tradeId = 0;
    /// JSON text, from which the three parts below are read.
    std::string des;
    int status = 0;

    /// Null, and the lists empty, when the description does not parse.
    engine::Ref<stCard> offeredCard;
    MarketCardList wantedCards;
    MarketTreasureList wantedProps;

    explicit PlayerTradeLog(Json json) { UpdateData(json); }
    bool UpdateData(Json json);

    bool isOpen() const { return status == 0; }
    /// None for a deal that is closed, or past its time.
    std::optional<int64_t> secondsLeft(uint32_t serverTime) const;
    /// The cards, then the props; no more than there are slots.
    std::vector<WantedItem> wantedItems() const;
};

struct PlayerTradeLogList {
    /// Far more than a player looks through in a search or a record; a longer list is cut.
    static constexpr size_t kMostDeals = 500;

    std::vector<PlayerTradeLog> deals;

    PlayerTradeLogList() = default;
    explicit PlayerTradeLogList(Json json) { UpdateData(json); }
    bool UpdateData(Json json);

    const PlayerTradeLog* findById(int tradeId) const;
    /// The card that a deal offers, or null.
    stCard* findCardById(int tradeId) const;
};
