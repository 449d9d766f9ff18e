/*
 * Works out what a contract offers from its terms, the number of items held and the player's
 * money. Item texts are split at the underscore, and DrawOffer::of joins the choice of draws with
 * their prices and the final card count. Nothing is stored here, so callers must pass current
 * values for the held items, money and server time.
 */
#include "Classes/logic/summon/ContractTerms.h"

#include <algorithm>
#include <limits>

#include "Classes/model/Contract.h"
#include "Classes/model/GameData.h"
#include "Classes/util/TimeText.h"
#include "common/text/StringUtils.h"

namespace {

enum ContractType { kFixedCount = 0, kAsManyAsHeld = 1 };

/// The server's day begins at midnight, UTC+8.
constexpr int64_t kServerZoneOffset = 8 * kSecondsPerHour;

// The comma tells the two formats apart: "12_5" gives 5 when no comma is wanted, and -1 when one
// is.
int countIn(const std::string& itemText, bool wantsComma) {
    const std::size_t mark = itemText.find('_');
    const bool hasComma = itemText.find(',') != std::string::npos;
    return mark == std::string::npos || hasComma != wantsComma ? -1 : nsCommon::StringToInt(itemText.substr(mark + 1));
}

// The order of the tests matters, as a contract of one card is single whatever its type. With a
// fixed count of 10, isNum 0 and no money price, holding 4 items gives Single and holding 10 gives
// Both.
DrawOffer::Choice choiceOf(const Contract& contract, int held) {
    using Choice = DrawOffer::Choice;
    if (contract.num == 1) return Choice::Single;
    if (contract.type == kAsManyAsHeld) return held == 1 ? Choice::Single : Choice::Both;
    if (contract.type != kFixedCount) return Choice::None;
    if (contract.isNum != 0) return contract.isNum == 1 ? Choice::Multiple : Choice::None;
    return held < contract.num && contract.money == 0 ? Choice::Single : Choice::Both;
}

}  // namespace

// The whole text is passed on, so "12_5" yields 12 only because the parsing ends at the
// underscore.
int contractLoadingRetrunId(const std::string& itemText) {
    return itemText.find('_') == std::string::npos ? -1 : nsCommon::StringToInt(itemText);
}

int contractLoadingRetrunNum(const std::string& itemText) {
    return countIn(itemText, true);
}

int signContractPageRetrunNum(const std::string& itemText) {
    return countIn(itemText, false);
}

std::string contractText(const Contract& contract, ContractText part) {
    return nsCommon::GetSNumInS(contract.des, "/", static_cast<int>(part));
}

int heldContractItems(const Contract& contract) {
    const int item = contractLoadingRetrunId(contract.oneTreasureIds);
    return item > 0 ? g_GetBackpack()->countOf(item) : 0;
}

bool lacksContractItem(const Contract& contract, int held) {
    const bool isFree = contract.oneMoney == 0 && contract.money == 0 && contract.oneTreasureIds.empty() &&
                        contract.treasureIds.empty();
    return !isFree && contract.oneMoney < 1 && contract.money < 1 && held < 1;
}

std::optional<int64_t> contractTimeLeft(const Contract& contract, uint32_t serverTime) {
    if (contract.isTime != 1) return {};
    // At 01:00 UTC the server's clock reads 09:00, or 32400 seconds into its day, which leaves
    // 54000. At its midnight the result is a full day, never 0.
    if (contract.type == kFixedCount && contract.isDayRefresh == 1)
        return kSecondsPerDay - (serverTime + kServerZoneOffset) % kSecondsPerDay;
    // An end date equal to the server time still passes and gives 0. This test also keeps the
    // difference below from going negative.
    if (contract.limitiNum <= 0 || contract.endDate < serverTime) return {};
    return static_cast<int64_t>(std::min<double>(contract.endDate - serverTime, std::numeric_limits<int>::max()));
}

DrawOffer DrawOffer::of(const Contract& contract, int held, int money) {
    const auto affords = [&](int price, const std::string& items) {
        return money >= price || held != 0 || signContractPageRetrunNum(items) == 0;
    };
    DrawOffer offer{.choice = choiceOf(contract, held),
                    .count = contract.num,
                    .singleAffordable = affords(contract.oneMoney, contract.oneTreasureIds),
                    .multipleAffordable = affords(contract.money, contract.treasureIds)};
    // Holding 3 items for a contract of 10 gives 3 cards, and holding 14 gives 10. The single draw
    // is settled afterwards, so its count of 1 wins.
    if (contract.type == kAsManyAsHeld && held >= 1) offer.count = std::min(held, contract.num);
    if (offer.choice == Choice::Single) offer.count = 1;
    return offer;
}
