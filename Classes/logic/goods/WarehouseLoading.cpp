/*
 * Lists the warehouse, takes one item or a whole tab out of it, and keeps the badge count. Each
 * removal remembers its tab, and its handler updates the local list before refreshAfterTaking
 * redraws that tab and the hub and asks for a new count.
 */
#include "Classes/logic/goods/WarehouseLoading.h"

#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/goods/WarehousePage.h"
#include "Classes/view/hub/MainBottomPage.h"
#include "Classes/view/hub/cMainLayer.h"

namespace {

/// A refusal of "removeWarehouse" whose text belongs in a box rather than a toast.
constexpr int kCannotTake = 1;

WarehouseList& warehouse() {
    return *g_GetPlayer()->getWarehouseList();
}

}  // namespace

// The sender must pass on the callback it is given, as that is how the coalesced request learns
// that its answer has come.
WarehouseLoading::WarehouseLoading()
    : m_countRequest(
          [](const ReplyCallback& onReply) {
              return GetPlayerCmd(eHttpServices::Warehouse, "getPlayerWareHouseCount")
                  ->Submit("TAG_getPlayerWareHouseCount", onReply);
          },
          {this, &WarehouseLoading::onCount}) {}

void WarehouseLoading::loadPlayerWarehouseList() {
    GetPlayerCmd(eHttpServices::Warehouse, "getPlayerWarehouseList")
        ->Submit("TAG_getPlayerWarehouseList", {this, &WarehouseLoading::onList});
}

void WarehouseLoading::onList(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    warehouse().UpdateData(reply.msg());
    if (m_page) m_page->showTab(WarehousePage::kGeneralTab);
}

void WarehouseLoading::loadRemoveWarehouse(int warehouseId, int tab) {
    // The server is not sent the tab; it is kept for the redraw after the reply. A later removal
    // overwrites it.
    m_currentTab = tab;
    GetPlayerCmd(eHttpServices::Warehouse, "removeWarehouse")
        ->AddParam(warehouseId)
        ->Submit("TAG_removeWarehouse", {this, &WarehouseLoading::onTakenOne});
}

void WarehouseLoading::onTakenOne(const Reply& reply) {
    // This code has to be caught before okOrShowError, which would show the refusal in its own
    // way.
    if (reply.errorCode() == kCannotTake) return tell(reply.msg().text());
    if (!reply.okOrShowError()) return;
    warehouse().removeWarehouse(reply.msg(), /*single=*/true);
    refreshAfterTaking();
}

void WarehouseLoading::loadRemoveWarehouseAll(int tab) {
    m_currentTab = tab;
    GetPlayerCmd(eHttpServices::Warehouse, "removeWarehouseAll")
        ->AddParam(tab)
        ->Submit("TAG_removeWarehouseAll", {this, &WarehouseLoading::onTakenAll});
}

void WarehouseLoading::onTakenAll(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    for (const Json taken : reply.msg()["list"]) warehouse().removeWarehouse(taken, /*single=*/false);
    refreshAfterTaking();
    // Told after the refresh, since a full card bag can still leave some things taken.
    if (reply.msg()["isFull"].integer() == 1) tell(g_Text("WarehouseLoading_cardBag"));
}

void WarehouseLoading::loadGetPlayerWareHouseCount() {
    m_countRequest.ask();
}

void WarehouseLoading::onCount(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    // A count of 250 is stored and shown as 99.
    m_badgeCount = std::min(reply.msg()["warehouse"].integer(), kMaxBadgeCount);
    if (m_bottomBar) m_bottomBar->warehouseTipShow(m_badgeCount);
}

void WarehouseLoading::refreshAfterTaking() {
    if (m_page) m_page->showTab(m_currentTab);
    if (cMainLayer* hub = g_GetMainLayer()) hub->infoOtherShow();
    // The new count comes from the server and is not worked out from what was taken.
    loadGetPlayerWareHouseCount();
}

void WarehouseLoading::tell(const std::string& text) {
    // Without a page the text is dropped.
    if (m_page) cMessageBoxTip::showOn(*m_page, text);
}
