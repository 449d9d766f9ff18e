// A server that answers a list of goods, offers or deals with ten thousand entries: each screen builds the rows that
// it shows, and a few beyond, and the game keeps no more of a list that the server offers than a screen could ever
// show. A list of what the player holds is all kept, and still costs only the rows in view.

#include <nlohmann/json.hpp>

#include "Classes/logic/market/MarketLoading.h"
#include "Classes/model/Contract.h"
#include "Classes/model/GameData.h"
#include "Classes/model/goods/Shop.h"
#include "engine/widget/ScrollPanel.h"
#include "tests/journeys/cards/OwnCards.h"
#include "tests/support/journey/Journey.h"

namespace {

using nlohmann::json;

constexpr int kSent = 10000;
/// Far below what was sent, and far above what any of these screens shows.
constexpr size_t kMostKept = 1000;
/// A screenful of rows, and what a fling reaches either way.
constexpr size_t kMostRowsBuilt = 40;
/// In points: lower than any row of these lists.
constexpr float kLowestRow = 50;
/// Above every id that the sandbox gives, so that no row of the honest list has the name of a sent one.
constexpr int kFirstId = 100000;
constexpr int kOwl = 303;

struct LongList {
    const char* screen;
    const char* method;
    /// Where the list is in "msg", or null for "msg" itself; its first honest entry is sent again and again under new
    /// ids.
    const char* key;
    const char* idKey;
    const char* view;
    /// Of a row's part, by the entry's id.
    const char* rowPart;
    std::function<void(Journey&)> open;
    /// Of a list that the server offers, which is cut; null for what the player holds.
    std::function<std::vector<int>()> keptIds;
    /// An honest entry, where the player's own list is empty.
    std::function<json(Journey&)> sample = nullptr;

    friend void PrintTo(const LongList& list, std::ostream* out) { *out << list.screen; }
};

template <class Records, class Field>
std::vector<int> idsOf(const Records& records, Field field) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(record.*field);
    return ids;
}

void openMarket(Journey& journey) {
    journey.logIn();
    journey.tap("tradeBtn");
}

json honestDeal(Journey& journey) {
    const std::string reply =
        journey.server().call("tradeService", "getTradeListByCardId", {kOwl, journey.server().player("veteran").id});
    return json::parse(reply).at("msg").at("list").at(0);
}

const LongList kLists[] = {
    {"Depot", "getPlayerWarehouseList", "list", "warehouseId", "warehouseScrollView", "textButton_",
     [](Journey& journey) {
         journey.logIn();
         journey.tap("warehouseBtn");
     },
     [] { return idsOf(g_GetPlayer()->getWarehouseList()->items, &Warehouse::warehouseId); }},
    {"Shop", "getShopListForChche", "shopList", "shopId", "shopScrollView", "textButton_",
     [](Journey& journey) {
         journey.logIn();
         journey.tap("goodsBtn");
         journey.tap("shopBtn");
     },
     [] { return idsOf(GameData::getInstance()->shopList->items, &Shop::shopId); }},
    {"Summon", "getPleaseGodList", "pleasegod", "pleaseGodId", "activityScrollView", "cellPanel_",
     [](Journey& journey) {
         journey.logIn();
         journey.tap("askgodBtn");
     },
     [] { return idsOf(GameData::getInstance()->contractList->contracts, &Contract::pleaseGodId); }},
    {"MarketByCard", "getTradeListByCardId", "list", "tradeId", "dealListScrollView", "textButton_",
     [](Journey& journey) {
         openMarket(journey);
         journey.tap("findDeal");
         journey.tap("cellPanel_0");
         journey.tap(cellOf(ownCard(kOwl)));
     },
     [] { return idsOf(MarketLoading::getInstance()->foundDeals().deals, &PlayerTradeLog::tradeId); }},
    {"MyDeals", "getPlayerTradeLog", "list", "tradeId", "myDealScrollView", "textButton_",
     [](Journey& journey) {
         openMarket(journey);
         journey.tap("myDeal");
     },
     [] { return idsOf(MarketLoading::getInstance()->myTradeLogs().deals, &PlayerTradeLog::tradeId); }, honestDeal},
    {"CardPieces", "getPlayerChipList", nullptr, "cardChipId", "AllFlagment", nullptr,
     [](Journey& journey) {
         journey.logIn();
         journey.tap("roleBtn");
         journey.tap("Flagment");
     },
     nullptr,
     [](Journey& journey) {
         journey.server().arrange("veteran", [](sandbox::Player& player) { player.pieces = {{403, 7}}; });
         return json();
     }},
};

class LongGoodsLists : public Journey, public testing::WithParamInterface<LongList> {
protected:
    /// Every reply of the list's method, with `kSent` entries made from its first.
    void sendLongLists(const json& sample) {
        const LongList& list = GetParam();
        server().setRewriter([list, sample](const std::string& method, const std::string& text) {
            if (method != list.method) return text;
            json reply = json::parse(text);
            json& entries = list.key ? reply["msg"][list.key] : reply["msg"];
            const json first = sample.is_null() ? entries.at(0) : sample;
            entries = json::array();
            for (int id = kFirstId; id < kFirstId + kSent; ++id) {
                json entry = first;
                entry[list.idKey] = id;
                if (entry.contains("warehouseType")) entry["warehouseType"] = 0;
                entries.push_back(entry);
            }
            return reply.dump();
        });
    }

    engine::ScrollPanel& rows() {
        auto* view = dynamic_cast<engine::ScrollPanel*>(waitForWidget(GetParam().view));
        if (!view) fail(std::string(GetParam().view) + " is no scroll view");
        return *view;
    }

    std::string rowOf(int id) const { return GetParam().rowPart + std::to_string(id); }
};

TEST_P(LongGoodsLists, BuildOnlyTheRowsNearTheViewAndKeepNoMoreThanAScreenCouldShow) {
    const LongList& list = GetParam();
    sendLongLists(list.sample ? list.sample(*this) : json());
    list.open(*this);
    waitFor([&] { return !rows().children().empty(); }, "the rows");
    settle();
    saveScreen(std::string("long-") + list.screen);
    EXPECT_LE(rows().children().size(), kMostRowsBuilt);
    const std::vector<int> kept = list.keptIds ? list.keptIds() : std::vector<int>();
    if (list.keptIds) {
        EXPECT_GT(kept.size(), kMostRowsBuilt);
        EXPECT_LE(kept.size(), kMostKept);
        EXPECT_TRUE(sees(rowOf(kept.front())));
    }

    // At the far end of the list the rows there are built, and those of its top are gone.
    engine::ScrollPanel& view = rows();
    const float far = view.innerSize().height;
    view.container()->setPosition({view.container()->position().x, view.bounds().minY()});
    settle();
    EXPECT_LE(rows().children().size(), kMostRowsBuilt);
    if (!list.keptIds) EXPECT_GE(far, kSent * kLowestRow) << "every one of the player's rows can be reached";
    if (list.keptIds) {
        EXPECT_TRUE(sees(rowOf(kept.back())));
        EXPECT_FALSE(sees(rowOf(kept.front())));
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, LongGoodsLists, testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
