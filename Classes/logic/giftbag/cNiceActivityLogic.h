#pragma once

#include "Classes/model/giftbag/tagGiftBag.h"
#include "Classes/model/giftbag/tagSecretShop.h"
#include "common/Singleton.h"
#include "engine/core/Object.h"

enum class eNiceActivityType { FirstRecharge, CumulativeLogin, ActivityLogin, RechargeReturn, MysteryShop, None };

/// Leads from each offer of the nice-activity page to the gift bag or the shop behind it.
class cNiceActivityLogic : public engine::Object, public Singleton<cNiceActivityLogic> {
public:
    static eGiftBagType NiceActivityTypeToGiftBagType(eNiceActivityType type);
    static eSecretShopType NiceActivityTypeToSecretShopType(eNiceActivityType type);
    static bool IsGiftBagValid(eNiceActivityType type) { return type < eNiceActivityType::None; }
    /// Whether the server has the offer running.
    static bool IsNiceActivityValid(eNiceActivityType type);

    // Null until it has arrived.
    static const tagGiftBag* GetNiceActivityGiftBag(eNiceActivityType type);
    static const tagSecretShop* GetNiceActivitySecretShop(eNiceActivityType type);

    static void RequestNiceActivityData(eNiceActivityType type);
    static void RequestValidNiceActivity();
    static void RefreshNiceActivityView();
};
