#pragma once

#include <vector>

#include "Classes/model/social/strGiftData.h"
#include "engine/scene/Node.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// Lists what of one type the player may give, asks how many, and fills the gift slot that is being chosen.
class cGiftChooseNode : public engine::Node {
public:
    static cGiftChooseNode* Create(eGiftType type) {
        return engine::create<cGiftChooseNode, &cGiftChooseNode::Init>(type);
    }
    bool Init(eGiftType type);

    /// Whether the player can spare this beside what lies in the other slots.
    static bool CheckGift(const strGiftData& gift);

private:
    void showGold(const LayoutBinder& layout);
    // These list the props and the cards that may be given, each with how many can be spared.
    bool UpdateTreasureGift(const LayoutBinder& layout);
    bool UpdateOblationGift(const LayoutBinder& layout);
    bool showList(const LayoutBinder& layout, const std::vector<strGiftData>& offers, const char* emptyHintKey);
    engine::Node* makeOfferCell(const strGiftData& offer, engine::Node& list);
    bool IniChooseUI();

    void SelGift(const strGiftData& offer);
    void OpenSelChoose();
    void onCancelChoose();
    void onSureChoose();
    void choose(int quantity);

    LayoutBinder m_dialog;
    UITextFieldEx* m_quantityField = nullptr;
    strGiftData m_gift;
    /// Where the picture of the gift goes in the dialog.
    engine::Point m_picturePlace;
};
