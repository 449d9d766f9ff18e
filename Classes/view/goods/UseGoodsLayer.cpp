/*
 * Wraps a UseGoodsPage and, on leaving the scene, has PropLoading release its target and selector,
 * the latter being set by the page's init.
 */
#include "Classes/view/goods/UseGoodsLayer.h"

#include "Classes/logic/goods/PropLoading.h"
#include "Classes/view/goods/UseGoodsPage.h"

bool UseGoodsLayer::init(int kind, const useGoods::ResultCallback& onResult) {
    UseGoodsPage* page = UseGoodsPage::create(kind, onResult);
    if (page) addChild(page);
    return page != nullptr;
}

void UseGoodsLayer::onExit() {
    if (PropLoading* props = PropLoading::getInstance()) props->releaseM_pTargetAndSelector();
    Layer::onExit();
}
