#pragma once

#include "Classes/model/giftbag/tagGiftBag.h"
#include "Classes/view/activity/cActivityNode.h"

class cGiftBagShowNode;

/// The page of the level gift bag, or of the opening gift bag.
class cGiftBagNode : public cActivityNode {
public:
    /// Null for any other bag.
    static cGiftBagNode* Create(eGiftBagType type);
    explicit cGiftBagNode(eGiftBagType type);

    /// False until the bag has arrived.
    bool UpdateView() override;

private:
    bool Init();

    eGiftBagType m_type;
    cGiftBagShowNode* m_list = nullptr;
};
