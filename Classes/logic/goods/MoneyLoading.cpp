/*
 * Writes the balance from the server over the local one, then redraws the hub and the registered
 * currency bar, either of which may be absent; a failed reply changes nothing.
 */
#include "Classes/logic/goods/MoneyLoading.h"

#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/common/MoneyShow.h"
#include "Classes/view/hub/cMainLayer.h"

void MoneyLoading::loadGetMoney() {
    GetPlayerCmd(eHttpServices::Player, "getMoney")->Submit("TAG_getMoney", {this, &MoneyLoading::onMoney});
}

void MoneyLoading::onMoney(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    g_GetPlayerData()->money = reply.msg()["money"].integer();
    if (cMainLayer* hub = g_GetMainLayer()) hub->infoOtherShow();
    if (m_bar) m_bar->moneyShowInit();
}
