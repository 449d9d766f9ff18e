/*
 * Gathers up to three gifts for a friend and sends them in one request. ReadySendGift empties the
 * slots and sees that a page is open, SetSelGift fills the slot chosen on that page, and
 * RequestSendGift writes the filled slots into one text. A successful reply takes the sent gifts
 * off the player's local belongings; the slots are emptied after a failed reply too.
 */
#include "Classes/logic/social/cGiftLogic.h"

#include "Classes/logic/social/ServerNotes.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/RoutingTag.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/view/social/SocialViews.h"
#include "Classes/view/social/cGiftNode.h"
#include "common/text/StringUtils.h"
#include "engine/core/Immortal.h"

namespace {

constexpr unsigned kSendGiftKind = 0;

bool isSlot(int slot) {
    return slot >= 0 && slot < cGiftLogic::kSlotCount;
}

}  // namespace

cGiftLogic* cGiftLogic::GetInstance() {
    return &engine::renewable<cGiftLogic>();
}

// m_page is weak and does not keep the page alive. A page that still exists but has no parent
// counts as closed.
cGiftNode* cGiftLogic::openPage() const {
    return m_page && m_page->parent() ? m_page.get() : nullptr;
}

bool cGiftLogic::ReadySendGift(int friendId) {
    ClearData();
    if (openPage()) return true;
    m_page = cGiftNode::Create(friendId);
    return g_AddToRunningScene(m_page, social::kPageZOrder);
}

// Null for a slot outside 0 to 2. The pointer leads into m_slots, so what it shows changes when a
// slot is filled or cleared.
const strGiftData* cGiftLogic::GetSelGift(int slot) const {
    return isSlot(slot) ? &m_slots[static_cast<std::size_t>(slot)] : nullptr;
}

bool cGiftLogic::SetSelGift(const strGiftData& gift) {
    cGiftNode* page = openPage();
    if (!page || !isSlot(page->chosenSlot()) || gift.isEmpty()) return false;
    m_slots[static_cast<std::size_t>(page->chosenSlot())] = gift;
    page->UpdateGift();
    return true;
}

int cGiftLogic::GetGiftNum(eGiftType type, int id, bool includeChosen) const {
    const cGiftNode* page = openPage();
    // The chosen slot is left out by address, not by value, since two slots may hold equal gifts.
    // With 2 and 3 of prop 5 in the slots and the second being chosen, the total is 2, or 5 with
    // includeChosen.
    const strGiftData* leftOut = page && !includeChosen ? GetSelGift(page->chosenSlot()) : nullptr;
    int total = 0;
    for (const strGiftData& gift : m_slots) {
        if (&gift != leftOut && gift.type == type && (type == eGiftType::Gold || gift.id == id)) total += gift.num;
    }
    return total;
}

bool cGiftLogic::RequestSendGift(int friendId) {
    // Each filled slot adds "type:id:num;", so a type numbered 1 with id 20 and amount 3 becomes
    // "1:20:3;".
    std::string gifts;
    for (const strGiftData& gift : m_slots) {
        if (!gift.isEmpty())
            gifts += nsCommon::StringFormat("%d:%d:%d;", static_cast<int>(gift.type), gift.id, gift.num);
    }
    if (gifts.empty()) return true;

    // The reply keeps its own copy: by the time it comes, the slots may be in use for the next friend.
    const auto onReply = [this, sent = m_slots](const Reply& reply) {
        if (reply.okOrShowError()) DealSendGift(sent, reply.msg());
        ClearData();
        // A page opened meanwhile must not go on showing gifts that its slots no longer hold.
        if (cGiftNode* page = openPage()) page->UpdateGift();
    };
    return GetPlayerCmd(eHttpServices::PlayerGift, "sendGift")
        ->AddParam(friendId)
        ->AddParam(gifts)
        ->Submit(ComposeTag(eHttpServices::PlayerGift, kSendGiftKind), {this, onReply});
}

// Runs only after the server has accepted the gifts, so a failed request costs the player nothing
// here.
void cGiftLogic::DealSendGift(const Slots& sent, Json remark) {
    for (const strGiftData& gift : sent) {
        if (gift.type == eGiftType::Prop) {
            g_GetBackpack()->removeNumById(gift.id, gift.num);
        } else if (gift.type == eGiftType::Card) {
            g_GetCardBag()->DelCardByID(gift.id);
        } else if (gift.type == eGiftType::Gold) {
            spendAmount(g_GetPlayerData()->gold, gift.num);
            g_Notify(NotificationId::CurrencyChanged);
        }
    }
    g_ShowServerTip(remark);
}
