/*
 * Translates an offer into a gift bag kind or a shop kind and hands the call to `cGiftLogic` or
 * `cSecretShopLogic`, which hold the data. It keeps no state of its own. An offer without a
 * counterpart becomes `None`.
 */
#include "Classes/logic/giftbag/cNiceActivityLogic.h"

#include "Classes/logic/giftbag/cSecretShopLogic.h"
#include "Classes/logic/social/cGiftLogic.h"
#include "Classes/view/activity/cActivityViewManager.h"

eGiftBagType cNiceActivityLogic::NiceActivityTypeToGiftBagType(eNiceActivityType type) {
    switch (type) {
        case eNiceActivityType::FirstRecharge: return eGiftBagType::FirstRecharge;
        case eNiceActivityType::CumulativeLogin: return eGiftBagType::CumulativeLogin;
        case eNiceActivityType::ActivityLogin: return eGiftBagType::ActivityLogin;
        case eNiceActivityType::RechargeReturn: return eGiftBagType::RechargeReturn;
        // This kind serves to check whether the offer is running; the goods themselves come from
        // the secret shop.
        case eNiceActivityType::MysteryShop: return eGiftBagType::MysteryShop;
        default: return eGiftBagType::None;
    }
}

eSecretShopType cNiceActivityLogic::NiceActivityTypeToSecretShopType(eNiceActivityType type) {
    return type == eNiceActivityType::MysteryShop ? eSecretShopType::Mystery : eSecretShopType::None;
}

bool cNiceActivityLogic::IsNiceActivityValid(eNiceActivityType type) {
    // The range check comes first, so that `None` is never looked up among the running kinds. A
    // kind counts as running only once the answer to `RequestValidNiceActivity` has been stored.
    return IsGiftBagValid(type) &&
           cGiftLogic::GetInstance()->IsValidActivityGiftBag(NiceActivityTypeToGiftBagType(type));
}

const tagGiftBag* cNiceActivityLogic::GetNiceActivityGiftBag(eNiceActivityType type) {
    return cGiftLogic::GetInstance()->GetGiftBag(NiceActivityTypeToGiftBagType(type));
}

const tagSecretShop* cNiceActivityLogic::GetNiceActivitySecretShop(eNiceActivityType type) {
    return cSecretShopLogic::getInstance()->GetSecretShop(NiceActivityTypeToSecretShopType(type));
}

void cNiceActivityLogic::RequestNiceActivityData(eNiceActivityType type) {
    // The shop has to be singled out, since its mapped bag kind would otherwise send a gift bag
    // request.
    if (type == eNiceActivityType::MysteryShop) {
        cSecretShopLogic::getInstance()->RequestSecretShopData(eSecretShopType::Mystery);
    } else {
        cGiftLogic::GetInstance()->RequestGiftBag(NiceActivityTypeToGiftBagType(type));
    }
}

void cNiceActivityLogic::RequestValidNiceActivity() {
    cGiftLogic::GetInstance()->RequestValidActivityGiftBag();
}

void cNiceActivityLogic::RefreshNiceActivityView() {
    if (auto* pages = cActivityViewManager::getInstance()) pages->UpdateActivityNode(eActivitySlot::NiceActivity);
}
