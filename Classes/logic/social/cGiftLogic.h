#pragma once

#include <array>

#include "Classes/model/social/strGiftData.h"
#include "common/json/Json.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class cGiftNode;

/// Gifts: holds the three that the player is putting together for a friend, and sends them.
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

private:
    using Slots = std::array<strGiftData, kSlotCount>;

    /// Null once it has been closed.
    cGiftNode* openPage() const;
    static void DealSendGift(const Slots& sent, Json remark);

    Slots m_slots;
    engine::Weak<cGiftNode> m_page;
};
