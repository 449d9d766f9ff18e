/*
 * Shows the money in hand on a bar that refreshes at each currency notification and opens the
 * exchange page on a tap.
 */
#include "Classes/view/common/MoneyShow.h"

#include "Classes/logic/goods/MoneyLoading.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/view/goods/ExchangePage.h"

namespace {
constexpr int kLayoutTag = 50000;
}

bool MoneyShow::init() {
    m_layout = LayoutBinder(*this, "content/ui/moneyShowPage.json", {.tag = kLayoutTag}).in("moneyShowPagePanel");
    m_layout.onTap("moneyBg", this, &MoneyShow::payMoney);
    MoneyLoading::getInstance()->setM_pMoneyShowUILayer(this);
    // The handler is given no amount and reads the money in hand anew, so a repeated notification
    // does not add up.
    g_Listen(NotificationId::CurrencyChanged, {this, &MoneyShow::moneyShowInit});
    return m_layout.complete();
}

void MoneyShow::moneyShowInit() {
    m_layout.setNumber("moneyNum", g_MoneyInHand());
}

void MoneyShow::moneyBgEnb(bool enabled) {
    m_layout.setAvailable("moneyBg", enabled);
}

void MoneyShow::payMoney() {
    ExchangePage::open();
}
