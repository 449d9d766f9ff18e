#pragma once

#include "Classes/util/Effects.h"
#include "Classes/view/common/TemplateList.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class MoneyShow;
class Reply;
struct Contract;
struct ContractCard;

/// The list of summon contracts, and the stage on which drawn cards are revealed.
class ContractPage : public engine::WidgetLayer {
public:
    /// `kind` is a `ContractLayer::Kind`.
    static ContractPage* create(int kind) { return engine::create<ContractPage>(kind); }
    ContractPage();
    ~ContractPage() override;
    bool init(int kind);

    /// Shows the contracts that the game data holds.
    void contractPageInit();
    /// Shows a drawn card with the effect of its quality. False, and `onEnd` never comes, for a quality without one.
    bool reveal(const ContractCard& card, const EffectCallback& onEnd);
    void showEffectBg() { setRevealing(true); }
    void hideEffectBg() { setRevealing(false); }
    /// The popups of a draw's reward have closed.
    void RewardCallBack();

private:
    void activityScrollViewInit();
    void cellShow(const Contract& contract);
    /// The count of each contract's item, as the player holds it now.
    void showHeldItems();
    void containTimeShow();
    void setRevealing(bool revealing);

    void cellTouchCallback(engine::Widget* cell);
    void onMonthCardChecked(const Reply& reply);
    void pleaseGold();
    void returnCallback();
    void DealWithPlayerPresent(const Reply& reply);
    /// What the page's holder was added to.
    engine::Node* opener() const { return parent() ? parent()->parent() : nullptr; }

    LayoutBinder m_layout;
    TemplateList m_list;
    MoneyShow* m_money = nullptr;
    int m_chosenId = -1;
};
