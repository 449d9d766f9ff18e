/*
 * Turns the server's JSON for card deals into records and answers lookups on them. A deal's
 * content arrives as JSON text inside one of its fields, so an update reads the plain fields first
 * and then parses that text into the offered card and the two wanted lists.
 */
#include "Classes/model/market/PlayerTradeLog.h"

#include <limits>

#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"

namespace {

/// Kept within what the server's clock can show.
void readTime(Json json, const char* key, double& time) {
    // The bound also keeps `secondsLeft` within range when it casts the difference to whole
    // seconds.
    if (json.read(key, time)) time = std::clamp<double>(time, 0, std::numeric_limits<uint32_t>::max());
}

}  // namespace

bool PlayerTradeLog::UpdateData(Json json) {
    if (json.isNull()) return false;
    readTime(json, "createTime", createTime);
    readTime(json, "finishTime", finishTime);
    json.read("tradeId", tradeId);
    json.read("des", des);
    json.read("status", status);

    const JsonDocument description = JsonDocument::parse(des);
    const Json items = description.root();
    offeredCard = items["main"].isObject() ? engine::make<stCard>(items["main"]) : nullptr;
    wantedCards = MarketCardList(items, kWantedSlots);
    wantedProps = MarketTreasureList(items);
    return true;
}

std::optional<int64_t> PlayerTradeLog::secondsLeft(uint32_t serverTime) const {
    // The last second still counts: a finish time of 1000 gives 0 at server time 1000 and nothing
    // at 1001.
    if (!isOpen() || finishTime < serverTime) return std::nullopt;
    return static_cast<int64_t>(finishTime - serverTime);
}

std::vector<WantedItem> PlayerTradeLog::wantedItems() const {
    std::vector<WantedItem> items;
    for (const MarketCard& card : wantedCards.cards) {
        items.push_back({WantedItem::Kind::Card, card.cardId, card.icon, card.qualityId, card.name});
    }
    for (const MarketTreasure& prop : wantedProps.treasures) {
        // The deal states no name for a prop, so it comes from the game data; an unknown prop gets
        // an empty one.
        const Treasure* known = g_FindTreasure(prop.id);
        items.push_back({WantedItem::Kind::Prop, prop.id, prop.icon, 0, known ? known->name : "", prop.num});
    }
    // Each list may fill all slots by itself, and props are cut first: 2 cards and 3 props leave 2
    // cards and 1 prop.
    if (items.size() > kWantedSlots) items.resize(kWantedSlots);
    return items;
}

bool PlayerTradeLogList::UpdateData(Json json) {
    if (json.isNull()) return false;
    deals = loadRecords<PlayerTradeLog>(json["list"], kMostDeals, "deals");
    return true;
}

const PlayerTradeLog* PlayerTradeLogList::findById(int tradeId) const {
    return findRecord(deals, &PlayerTradeLog::tradeId, tradeId);
}

stCard* PlayerTradeLogList::findCardById(int tradeId) const {
    const PlayerTradeLog* deal = findById(tradeId);
    // The deal keeps ownership, so the pointer must not outlive the list's next update unless the
    // caller takes a `Ref`.
    return deal ? deal->offeredCard.get() : nullptr;
}
