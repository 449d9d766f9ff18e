#pragma once

#include <array>
#include <vector>

#include "Classes/model/giftbag/tagGiftBag.h"
#include "Classes/model/social/strGiftData.h"
#include "common/json/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class cGiftNode;

/// Gifts: holds the three that the player is putting together for a friend, and sends them; and keeps the
/// gift bags that the server offers.
class cGiftLogic : public engine::Object {
public:
    static constexpr int kSlotCount = 3;

    static cGiftLogic* GetInstance();

    // Gifts between players

    /// Empties the slots and opens the page. False for a player who is in none of the normal friend lists.
    bool ReadySendGift(int friendId);
    const strGiftData* GetSelGift(int slot) const;
    /// Fills the slot that is being chosen on the open page.
    bool SetSelGift(const strGiftData& gift);
    /// How many of one thing lie in the slots; the one being chosen counts only with `includeChosen`.
    int GetGiftNum(eGiftType type, int id, bool includeChosen) const;
    /// Sends nothing while all slots are empty.
    bool RequestSendGift(int friendId);
    void ClearData() { m_slots = {}; }

    // Gift bags, in logic/giftbag/cGiftLogicBags.cpp

    /// Asks which of the nice-activity page's offers are running.
    void RequestValidActivityGiftBag();
    bool IsValidActivityGiftBag(eGiftBagType type) const;
    /// Most bags are asked for only until they hold an entry.
    void RequestGiftBag(eGiftBagType type);
    /// Null until it has arrived, and good until another does.
    const tagGiftBag* GetGiftBag(eGiftBagType type) const;
    static void UpdateGiftBagView(eGiftBagType type);
    void ClearGiftBagData();

private:
    using Slots = std::array<strGiftData, kSlotCount>;

    /// Null once it has been closed.
    cGiftNode* openPage() const;
    static void DealSendGift(const Slots& sent, Json remark);
    void DealHasGiftMsg(Json list);
    void DealGetGiftMsg(Json msg, eGiftBagType type);

    Slots m_slots;
    engine::Weak<cGiftNode> m_page;
    std::vector<tagGiftBag> m_bags;
    std::vector<eGiftBagType> m_validBagTypes;
};
