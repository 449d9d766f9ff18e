#pragma once

#include <vector>

#include "Classes/model/giftbag/tagGiftBag.h"
#include "engine/scene/Node.h"

/// A scrolling list of a gift bag's entries, each with its goods and whether it has been given.
class cGiftBagShowNode : public engine::Node {
public:
    using Entries = std::vector<tagGiftBagData>;

    static cGiftBagShowNode* Create(engine::Size size) {
        return engine::create<cGiftBagShowNode, &cGiftBagShowNode::Init>(size, Entries{});
    }
    bool Init(engine::Size size, const Entries& entries);
    void UpdateData(const Entries& entries);

    static engine::Node* CreateBagDataNode(const tagGiftBagData& entry);
    /// One good's picture. Anything but a card shows its count even without `withCount`.
    static engine::Node* CreateGoodData(const stActivityRewardGoods& good, float scale, bool withName, bool withCount);

private:
    engine::Node* m_inner = nullptr;
};
