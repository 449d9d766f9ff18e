/*
 * Exchanges card pieces for cards and treasure pieces for treasures. The piece list is loaded from
 * the server and kept here, while treasure counts come from the backpack. A request first works
 * out the price and is sent only if that check passes; its reply hands over the reward, takes off
 * the spent pieces that the server names, and then tells the listeners. Prices and spent pieces
 * share one text form, "<id>_<number>", with several entries joined by ";".
 */
#include "Classes/logic/cards/cExchangeLogic.h"

#include <charconv>
#include <optional>

#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/net/iHttpCmd.h"
#include "common/text/StringUtils.h"
#include "engine/core/Immortal.h"

namespace {

enum class Request { TreasureExchange = 0, CardExchange = 1, PieceList = 2 };

/// An id with a number.
struct Entry {
    int id = 0;
    int num = 0;
};

/// Reads a text that starts with "<id>_<number>".
std::optional<Entry> readEntry(std::string_view text) {
    Entry entry;
    const char* end = text.data() + text.size();
    const auto id = std::from_chars(text.data(), end, entry.id);
    // The end is tested before the character is read, so a bare "12" is refused without reading
    // past the text. from_chars skips no blanks and reports a number too large for int, so " 12_3"
    // is refused as well.
    if (id.ec != std::errc() || id.ptr == end || *id.ptr != '_') return std::nullopt;
    // What follows the second number is ignored: "12_30_5" reads as id 12 and number 30.
    if (std::from_chars(id.ptr + 1, end, entry.num).ec != std::errc()) return std::nullopt;
    return entry;
}

}  // namespace

stCardPiece::stCardPiece(Json json) {
    json.read("cardChipId", id);
    json.read("num", num);
    json.read("icon", icon);
    json.read("name", name);
    json.read("param", param);
}

std::vector<int> stCardPiece::paramNumbers() const {
    std::vector<std::string> parts;
    nsCommon::StringToKen(param, "_", parts);
    std::vector<int> numbers;
    for (const std::string& part : parts) numbers.push_back(nsCommon::StringToInt(part));
    return numbers;
}

iListenExchange::iListenExchange() : iListen(cExchangeLogic::GetInstance()) {}

cExchangeLogic* cExchangeLogic::GetInstance() {
    return &engine::renewable<cExchangeLogic>();
}

bool cExchangeLogic::RegisterListen(nsCommon::iListen* listen) {
    return !dynamic_cast<iListenExchange*>(listen) && cListener::RegisterListen(listen);
}

void cExchangeLogic::tellListeners(bool (iListenExchange::*update)()) {
    // The count is read anew in each round, since a listener's update may change the list.
    // Listeners of another type are passed over.
    for (unsigned index = 0; index < GetListenCount(); ++index) {
        if (auto* listener = dynamic_cast<iListenExchange*>(GetListen(index))) (listener->*update)();
    }
}

bool cExchangeLogic::RequestCardPieceList() {
    GetPlayerCmd(eHttpServices::PlayerChip, "getPlayerChipList")
        ->Submit(ComposeTag(eHttpServices::PlayerChip, Request::PieceList), {this, &cExchangeLogic::onPieceList});
    return true;
}

void cExchangeLogic::onPieceList(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    // Replaces the whole list, so pointers from GetCardPiece and GetCardPieceByPieceId do not
    // outlive a reload.
    m_pieces = loadRecords<stCardPiece>(reply.msg());
    tellListeners(&iListenExchange::UpdateCardPiece);
}

const stCardPiece* cExchangeLogic::GetCardPiece(int index) const {
    return index >= 0 && index < GetCardPieceCount() ? &m_pieces[index] : nullptr;
}

const stCardPiece* cExchangeLogic::GetCardPieceByPieceId(uint32_t pieceId) const {
    return findRecord(m_pieces, &stCardPiece::id, pieceId);
}

bool cExchangeLogic::GetExchangeExspendInfo(int id, int& resultId, int& cost, int count, bool treasure,
                                            bool* enough) const {
    // The results are cleared first, so a caller that gets false finds zeros and not old values.
    resultId = cost = 0;
    if (enough) *enough = false;
    if (count < 1) return false;

    Entry price;
    int owned = 0;
    if (treasure) {
        const Treasurepack* held = nullptr;
        const Treasure* definition = nullptr;
        g_TreasureDataById(&held, &definition, id);
        // A treasure needs a backpack entry, a definition and a readable recipe; if one is
        // missing, the result is false.
        const std::optional<Entry> recipe = held && definition ? readEntry(definition->param) : std::nullopt;
        if (!recipe) return false;
        price = *recipe;
        owned = held->num;
    } else if (const stCardPiece* piece = GetCardPieceByPieceId(id)) {
        // The first number is what the piece turns into and the second how many pieces one
        // exchange takes: "12_30" costs 30 pieces for id 12.
        if (const std::vector<int> numbers = piece->paramNumbers(); numbers.size() >= 2) {
            price = {numbers[0], numbers[1]};
            owned = piece->num;
        }
    }
    resultId = price.id;
    // The product is formed in 64 bits, because a large count times the price could overflow int
    // before addAmount sees it.
    addAmount(cost, int64_t{count} * price.num);
    // Not having enough is no failure. With a price of 20 and a count of 3 the cost is 60; an
    // owner of 50 gets enough = false, while the function still returns true.
    if (enough) *enough = owned >= cost;
    return true;
}

bool cExchangeLogic::canAfford(int id, bool treasure) const {
    int resultId = 0;
    int cost = 0;
    bool enough = false;
    // Both answers are needed: the return value says that a price was worked out, enough that the
    // pieces cover it. The price is that of a single exchange.
    return GetExchangeExspendInfo(id, resultId, cost, 1, treasure, &enough) && enough;
}

bool cExchangeLogic::RequestCardExchange(int pieceId) {
    // False means that nothing was sent. True means only that the request went out; the stored
    // counts change when the reply comes.
    if (!canAfford(pieceId, /*treasure=*/false)) return false;
    GetPlayerCmd(eHttpServices::PlayerChip, "fusionForCardChip")
        ->AddParam(pieceId)
        ->AddParam(1)
        ->Submit(ComposeTag(eHttpServices::PlayerChip, Request::CardExchange),
                 {this, &cExchangeLogic::onCardExchanged});
    return true;
}

void cExchangeLogic::onCardExchanged(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    cRewardLogic::GetInstance()->UpdateRewardData(reply.msg()["reward"]);

    std::vector<int> ids, nums;
    ExplainParam(reply.msg()["deleteChipIds"].text(), ids, nums);
    for (size_t i = 0; i < ids.size(); ++i) {
        // The amounts come from the server's reply and not from the price worked out here. A piece
        // that is not in the list is skipped, and one that is used up keeps its entry.
        stCardPiece* piece = findRecord(m_pieces, &stCardPiece::id, static_cast<uint32_t>(ids[i]));
        if (piece) spendAmount(piece->num, nums[i]);
    }
    tellListeners(&iListenExchange::UpdateCardPiece);
}

bool cExchangeLogic::RequestTreasureExchange(int treasureId) {
    if (!canAfford(treasureId, /*treasure=*/true)) return false;
    GetPlayerCmd(eHttpServices::PlayerBackpack, "fusionForChip")
        ->AddParam(treasureId)
        ->AddParam(1)
        ->Submit(ComposeTag(eHttpServices::PlayerBackpack, Request::TreasureExchange),
                 {this, &cExchangeLogic::onTreasureExchanged});
    return true;
}

void cExchangeLogic::onTreasureExchanged(const Reply& reply) {
    // Here the whole message is the reward data, while a card exchange has it under "reward". If
    // it is not accepted, the backpack stays as it is and no listener is told.
    if (!reply.okOrShowError() || !cRewardLogic::GetInstance()->UpdateRewardData(reply.msg())) return;

    std::vector<int> ids, nums;
    ExplainParam(reply.msg()["deleteTreasureIds"].text(), ids, nums);
    for (size_t i = 0; i < ids.size(); ++i) g_GetBackpack()->removeNumById(ids[i], nums[i]);
    tellListeners(&iListenExchange::UpdateTreasurePiece);
}

bool cExchangeLogic::ExplainParam(std::string_view text, std::vector<int>& ids, std::vector<int>& nums) {
    std::vector<std::string> parts;
    if (!nsCommon::StringToKen(text, ";", parts)) return false;
    for (const std::string& part : parts) {
        // Both lists grow together, so an index in one fits the other, and a malformed part is
        // dropped from both: "5_2;x;7_1" adds ids 5 and 7 with numbers 2 and 1. The lists are
        // appended to, not cleared, and dropped parts do not change the result.
        if (const std::optional<Entry> entry = readEntry(part)) {
            ids.push_back(entry->id);
            nums.push_back(entry->num);
        }
    }
    return true;
}
