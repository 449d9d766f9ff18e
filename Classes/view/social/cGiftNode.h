#pragma once

#include "Classes/model/social/strGiftData.h"
#include "engine/scene/Node.h"

/// The page on which the player fills three slots with gifts for a friend, and sends them.
class cGiftNode : public engine::Node {
public:
    static constexpr engine::Size kSlotSize{618, 172};

    /// Null for a player who is in none of the normal friend lists.
    static cGiftNode* Create(int friendId) { return engine::create<cGiftNode, &cGiftNode::Init>(friendId); }
    bool Init(int friendId);

    /// The empty frame of a gift's cell, here and in the chooser. A chooser's cell is as tall as its slot.
    static engine::Node* makeCell(engine::Size size);

    /// Negative until a slot has been touched.
    int chosenSlot() const { return m_chosenSlot; }
    void UpdateGift();

private:
    void AddGiftNode(int slot, const strGiftData& gift);
    void onChoosGift(int slot);
    void OpenGiftCategoryNode();
    void onChooseCategory(eGiftType type);

    int m_chosenSlot = -1;
    engine::Node* m_slots = nullptr;
};
