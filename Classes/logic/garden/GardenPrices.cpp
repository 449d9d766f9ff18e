/*
 * Compares a price with the player's level, gold, money and backpack, and words the outcome.
 * `shortfall` names the part that is missing, and `describe` turns a part into text: what is
 * asked, what is lacking, or a confirmation of spending money. An amount of 0 or less means that
 * the part is not asked for. Nothing is stored or spent here; the checks read the player's figures
 * afresh.
 */
#include "Classes/logic/garden/GardenPrices.h"

#include <algorithm>

#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"

namespace gardenPrice {
namespace {

using nsCommon::StringFormat;
using Part = eExspendRequire;

bool isShort(const strTreasureAmount& treasure) {
    return g_GetBackpack()->countOf(treasure.id) < treasure.num;
}

std::string requirementText(const strExspendPrice& price, Part part, int type) {
    const auto asks = [part](Part each) { return part == each || part == Part::All; };
    std::string text;
    if (price.level > 0 && asks(Part::Level)) text += g_Text("peach_expend_level", price.level);
    if (price.gold > 0 && asks(Part::Gold)) text += g_Text(StringFormat("peach_expend_gold_%d", type), price.gold);
    if (price.money > 0 && asks(Part::Money)) text += g_Text(StringFormat("peach_expend_money_%d", type), price.money);
    for (const strTreasureAmount& amount : price.treasures) {
        const Treasure* treasure = g_FindTreasure(amount.id);
        if (!treasure || amount.num <= 0 || !asks(Part::Treasure)) continue;
        // This lead-in comes only before treasures that open the text; after a level, gold or
        // money line it is left out.
        if (text.empty()) text = g_Text(StringFormat("peach_require_%d", price.allRequired ? 1 : 0));
        text += g_Text("peach_expend_treasure", treasure->name, amount.num);
    }
    // A single part that is not asked for gives an empty text; only a request for the whole price
    // says that it is free.
    return text.empty() && part == Part::All ? g_Text("peach_expend_free") : text;
}

std::string shortfallText(const strExspendPrice& price, Part part) {
    if (part == Part::Level && price.level > 0) return g_Text("peach_expend_level_less");
    if (part == Part::Gold && price.gold > 0) return g_Text("peach_expend_gold_less");
    if (part == Part::Money && price.money > 0) return g_Text("peach_expend_money_less");
    if (part != Part::Treasure) return {};
    for (const strTreasureAmount& amount : price.treasures) {
        const Treasure* treasure = g_FindTreasure(amount.id);
        // The treasure that is short, not the first one listed, or the player is told to find one already held.
        if (treasure && isShort(amount)) return g_Text("peach_expend_treasure_less", treasure->name);
    }
    return {};
}

}  // namespace

eExspendRequire shortfall(const strExspendPrice& price) {
    const stPlayerData& player = *g_GetPlayerData();
    const struct {
        Part part;
        int asked;
        int held;
    } figures[] = {{Part::Level, g_GetHeroCard() ? price.level : 0, g_GetHeroLevel()},
                   {Part::Gold, price.gold, player.gold},
                   {Part::Money, price.money, player.money}};

    // `All` stands for nothing missing so far. With 100 gold or 5 money asked, and 40 gold and 2
    // money held, this goes from All to Gold and then to Money.
    Part missing = Part::All;
    for (const auto& [part, asked, held] : figures) {
        // Without this skip, an alternative of 0 would count as met, and the whole price would
        // seem payable.
        if (asked <= 0) continue;
        const bool met = held >= asked;
        if (price.allRequired && !met) return part;
        if (!price.allRequired && met) return Part::All;
        // Of several alternatives, the player is told of the money if that is one, and else of the first.
        if (!met && (missing == Part::All || part == Part::Money)) missing = part;
    }
    return std::ranges::any_of(price.treasures, isShort) ? Part::Treasure : missing;
}

// With 100 gold or 5 money as alternatives, 40 gold held gives true and 100 gold gives false.
bool IsMustExspendMoney(const strExspendPrice& price) {
    if (price.money <= 0) return false;
    if (price.allRequired) return true;
    const bool hasLevel = price.level > 0 && g_GetHeroLevel() >= price.level;
    const bool hasGold = price.gold > 0 && g_GetPlayerData()->gold >= price.gold;
    return !hasLevel && !hasGold;
}

std::string describe(const strExspendPrice& price, eExspendDecribe kind, eExspendRequire part, eExspendType type) {
    const auto typeNumber = static_cast<int>(type);
    if (kind == eExspendDecribe::Requirement) return requirementText(price, part, typeNumber);
    if (kind == eExspendDecribe::Shortfall) return shortfallText(price, part);
    // What is left is the confirmation, worded only for money that has to be spent.
    if (part != Part::Money || !IsMustExspendMoney(price)) return {};
    return g_Text(StringFormat("peach_expend_money_sure%d", typeNumber), price.money);
}

}  // namespace gardenPrice
