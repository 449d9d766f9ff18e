// The half of cGiftLogic that keeps the server's gift bags.

#include <algorithm>

#include "Classes/logic/PlayerReply.h"
#include "Classes/logic/social/cGiftLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/net/RoutingTag.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/activity/cActivityViewManager.h"

namespace {

constexpr eHttpServices kService = eHttpServices::PlayerRewardMsg;

enum class Kind { Contents = 1, ValidTypes = 2 };

/// The states of these two change in the course of play.
bool isAlwaysAsked(eGiftBagType type) {
    return type == eGiftBagType::Level || type == eGiftBagType::RechargeReturn;
}

void refresh(eActivitySlot slot) {
    // Without a view manager there is no page to redraw; the data has been stored by then and
    // stays.
    if (auto* pages = cActivityViewManager::getInstance()) pages->UpdateActivityNode(slot);
}

}  // namespace

const tagGiftBag* cGiftLogic::GetGiftBag(eGiftBagType type) const {
    return findRecord(m_bags, &tagGiftBag::type, type);
}

bool cGiftLogic::IsValidActivityGiftBag(eGiftBagType type) const {
    return std::ranges::find(m_validBagTypes, type) != m_validBagTypes.end();
}

// Emptying the bags also makes `RequestGiftBag` ask again, since it passes over a bag that it
// still holds.
void cGiftLogic::ClearGiftBagData() {
    m_bags.clear();
    m_validBagTypes.clear();
}

void cGiftLogic::RequestValidActivityGiftBag() {
    GetPlayerCmd(kService, "hasGiftMsg")
        ->Submit(ComposeTag(kService, Kind::ValidTypes), g_ForThisPlayer({this, &cGiftLogic::DealHasGiftMsg}));
}

void cGiftLogic::DealHasGiftMsg(Json list) {
    // A null reply changes nothing, so it does not bring in the fallback below either.
    if (list.isNull()) return;
    // A server names each kind of bag once, and there are only so many. The kinds gather until logout, each once, so
    // that a page opened again and again adds nothing it holds.
    constexpr std::size_t kMostTypes = 16;
    for (const Json element : firstElements(list, kMostTypes, "gift bag kinds")) {
        // Set anew for each element, so that none takes over the kind of the one before.
        eGiftBagType type = eGiftBagType::None;
        element.read("type", type);
        if (!IsValidActivityGiftBag(type)) m_validBagTypes.push_back(type);
    }
    // When no kind has been named so far, the first-recharge bag stands in, so that the list is
    // not left empty.
    if (m_validBagTypes.empty()) m_validBagTypes.push_back(eGiftBagType::FirstRecharge);
    refresh(eActivitySlot::NiceActivity);
}

void cGiftLogic::RequestGiftBag(eGiftBagType type) {
    // Offers without a bag are mapped to `None`, and their requests end here with nothing sent.
    if (type >= eGiftBagType::None) return;
    // A bag that arrived without entries is asked for again, as are the two kinds that change
    // during play.
    if (const tagGiftBag* held = GetGiftBag(type); held && !held->entries.empty() && !isAlwaysAsked(type)) return;

    const auto number = static_cast<int>(type);
    GetPlayerCmd(kService, "getGiftMsg")
        ->AddParam(number)
        ->Submit(ComposeTag(kService, Kind::Contents, std::to_string(number)),
                 g_ForThisPlayer({this, [this, type](Json msg) { DealGetGiftMsg(msg, type); }}));
}

void cGiftLogic::DealGetGiftMsg(Json msg, eGiftBagType type) {
    if (msg.isNull()) return;
    if (!GetGiftBag(type)) m_bags.push_back({.type = type});
    // The search finds either the bag held before or the one just added, so its result can be used
    // without a null test.
    findRecord(m_bags, &tagGiftBag::type, type)->UpdateGiftBagData(msg);
    UpdateGiftBagView(type);
}

void cGiftLogic::UpdateGiftBagView(eGiftBagType type) {
    switch (type) {
        case eGiftBagType::Level: return refresh(eActivitySlot::LevelGiftBag);
        case eGiftBagType::Opening: return refresh(eActivitySlot::OpenGiftBag);
        case eGiftBagType::CumulativeLogin:
        case eGiftBagType::ActivityLogin:
        case eGiftBagType::FirstRecharge:
        case eGiftBagType::RechargeReturn: return refresh(eActivitySlot::NiceActivity);
        // Other kinds have no page to refresh here; their contents are kept all the same.
        default: return;
    }
}
