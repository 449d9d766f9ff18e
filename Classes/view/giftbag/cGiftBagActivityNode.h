#pragma once

#include <array>

#include "Classes/view/activity/cActivityNode.h"
#include "Classes/view/giftbag/SecretShopList.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cGiftBagShowNode;
struct tagGiftBag;

/// The nice-activity page: a strip of tabs over four gift bags and the mystery shop.
class cGiftBagActivityNode : public cActivityNode {
public:
    enum Page { kFirstRecharge, kRechargeReturn, kCumulativeLogin, kActivityLogin, kMysteryShop, kPageCount };

    static cGiftBagActivityNode* Create() {
        return engine::create<cGiftBagActivityNode, &cGiftBagActivityNode::Init>();
    }
    cGiftBagActivityNode() : cActivityNode(eActivitySlot::NiceActivity) {}
    bool Init();

    /// Redraws in the next frame.
    bool UpdateView() override;
    void SwitchNode(int page);
    void onExit() override;

private:
    void InitUpdateNode();
    void ExecuseUpdateView();
    void UpdateButton();
    void SwitchClick(engine::Node* tab) { SwitchNode(tab->tag()); }
    void UpdateChildView();
    void showFirstRecharge(const tagGiftBag& bag);

    // The mystery shop
    void UpdateSecretShowView();
    void RefreshSecretShopInfo();
    void SecretShopExchange(engine::Node* button, engine::ControlEvent);
    void SecretShopRefresh();
    void AskForUseCoinRefresh();
    void offerRecharge();

    LayoutBinder m_layout;
    engine::Node* m_tabStrip = nullptr;
    engine::Node* m_firstRechargeGoods = nullptr;
    /// Of the pages that list a bag's entries.
    std::array<cGiftBagShowNode*, kPageCount> m_lists{};
    SecretShopList m_shop{eSecretShopType::Mystery};
    int m_page = kFirstRecharge;
};
