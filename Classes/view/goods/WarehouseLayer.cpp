/*
 * Adds the warehouse page and registers it with WarehouseLoading before asking for the player's
 * list, so that the page is known when the list arrives.
 */
#include "Classes/view/goods/WarehouseLayer.h"

#include "Classes/logic/goods/WarehouseLoading.h"
#include "Classes/view/goods/WarehousePage.h"

bool WarehouseLayer::init() {
    WarehousePage* page = WarehousePage::create();
    if (!page) return false;
    addChild(page);
    WarehouseLoading::getInstance()->setM_warehousePage(page);
    WarehouseLoading::getInstance()->loadPlayerWarehouseList();
    return true;
}
