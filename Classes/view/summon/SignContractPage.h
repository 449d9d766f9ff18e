#pragma once

#include "Classes/logic/summon/ContractTerms.h"
#include "Classes/model/Contract.h"
#include "Classes/util/Effects.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

/// One contract with its draw buttons. It plays the ceremony, and only then asks the server for the cards.
class SignContractPage : public engine::WidgetLayer {
public:
    /// Null for a contract that is not on offer.
    static SignContractPage* create(int contractId) { return engine::create<SignContractPage>(contractId); }
    bool init(int contractId);

private:
    void uiInit();
    /// The items held, and the draws that they and the gems held allow.
    void showOffer();
    void showButtons();
    void onFiguresChanged();

    void signCallback();
    void sign3Callback();
    void helpCallback();
    void closeCallback();

    void beginCeremony(const EffectCallback& onOpened);
    void effectCallback() { PlayEffectWithCount(1); }
    void effect3Callback() { PlayEffectWithCount(m_offer.count); }
    void PlayEffectWithCount(int count);
    void PlayEffectActionCallBack();
    void PlayEffectCallBack(engine::Node* spot, void*);
    void PlayEffectOver();

    LayoutBinder m_layout;
    /// A copy, since a list reply may replace the contracts while the page is open.
    Contract m_contract;
    DrawOffer m_offer;
    int m_drawCount = 0;
    int m_pendingEffects = 0;
    /// From the tap that starts the ceremony until the draw's reply closes the page.
    bool m_signing = false;
};
