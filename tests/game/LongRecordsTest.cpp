// Lists that a server sends at login or with a deal, ten thousand entries long: the game keeps no more than a screen
// could show, or than the server itself allows.

#include <gmock/gmock.h>

#include "Classes/model/Contract.h"
#include "Classes/model/Destiny.h"
#include "Classes/model/Treasure.h"
#include "Classes/model/cCardBag.h"
#include "Classes/model/market/PlayerTradeLog.h"
#include "Classes/view/reward/cGainPresentNode.h"

namespace {

constexpr size_t kSent = 10000;
/// Far below what was sent, and far above what any screen of these shows or the game has of them.
constexpr size_t kMostKept = 2000;
/// What the server lets one deal ask for.
constexpr size_t kMostWanted = 3;

std::string entries(const std::string& entry) {
    std::string list = "[";
    for (size_t each = 0; each < kSent; ++each) list += (each ? "," : "") + entry;
    return list + "]";
}

struct LongRecords {
    const char* what;
    /// Loads the list from this text and tells how many records were kept.
    std::function<size_t(const JsonDocument&)> kept;
    std::string text;
    size_t most = kMostKept;

    friend void PrintTo(const LongRecords& records, std::ostream* out) { *out << records.what; }
};

/// A deal whose description, a JSON text of its own, asks for so many things.
std::string dealWanting(const char* key, const std::string& item) {
    const std::string description =
        R"({"main":{"playerCardId":1},")" + std::string(key) + R"(":)" + entries(item) + "}";
    std::string quoted;
    for (const char letter : description) quoted += letter == '"' ? std::string("\\\"") : std::string(1, letter);
    return R"({"tradeId":1,"des":")" + quoted + R"("})";
}

const LongRecords kLists[] = {
    {"KindsOfProp", [](const JsonDocument& sent) { return TreasureList(sent.root()).treasures.size(); },
     R"({"treasure":)" + entries(R"({"treasureId":1})") + "}"},
    {"PropsHeld", [](const JsonDocument& sent) { return TreasurepackList(sent.root()).packs.size(); },
     R"({"playerBack":)" + entries(R"({"treasureId":1,"num":1})") + "}"},
    {"CardsInTheBag",
     [](const JsonDocument& sent) {
         cCardBag bag;
         bag.LoadData(sent.root());
         bag.AddCards(sent.root());
         bag.UpdateCardBaseData(JsonDocument::parse(R"([{"playerCardId":2}])").root());
         return bag.GetAllCard().size();
     },
     entries(R"({"playerCardId":1})"), cCardBag::kMostCards},
    {"ThingsOfAPresent", [](const JsonDocument& sent) { return stPresentData(sent.root(), "num").rewards.size(); },
     R"({"title":"Gift","data":)" + entries(R"({"type":1,"icon":1,"num":1})") + "}", stPresentData::kMostRewards},
    {"Destinies", [](const JsonDocument& sent) { return DestinyList(sent.root()).destinies.size(); },
     entries(R"({"id":1,"status":0})")},
    {"ContractShowcase",
     [](const JsonDocument& sent) { return ContractList(sent.root()).contracts.at(0).showCards.size(); },
     R"({"pleasegod":[{"pleaseGodId":1,"showCardIds":)" + entries(R"({"cardId":1})") + "}]}"},
    {"CardKindsFound", [](const JsonDocument& sent) { return MarketCardList(sent.root()).cards.size(); },
     R"({"cardIds":)" + entries(R"({"cardId":1})") + "}"},
    {"CardsADealWants", [](const JsonDocument& sent) { return PlayerTradeLog(sent.root()).wantedCards.cards.size(); },
     dealWanting("cardIds", R"({"cardId":1})"), kMostWanted},
    {"PropsADealWants",
     [](const JsonDocument& sent) { return PlayerTradeLog(sent.root()).wantedProps.treasures.size(); },
     dealWanting("treasureIds", R"({"id":1,"num":1})"), kMostWanted},
};

class LongRecordLists : public testing::TestWithParam<LongRecords> {};

TEST_P(LongRecordLists, KeepNoMoreThanAScreenCouldShow) {
    const JsonDocument sent = JsonDocument::parse(GetParam().text);
    ASSERT_FALSE(sent.root().isNull());
    const size_t kept = GetParam().kept(sent);
    EXPECT_GE(kept, 1u);
    EXPECT_LE(kept, GetParam().most);
}

INSTANTIATE_TEST_SUITE_P(Hostile, LongRecordLists, testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
