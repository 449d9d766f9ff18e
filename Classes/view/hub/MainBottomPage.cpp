#include "Classes/view/hub/MainBottomPage.h"

#include <functional>

#include "Classes/app/MainLogic.h"
#include "Classes/logic/arena/cArenaLogic.h"
#include "Classes/logic/goods/WarehouseLoading.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/arena/cArenaNode.h"
#include "Classes/view/cards/cCardExtra.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/goods/ItemLayer.h"
#include "Classes/view/goods/WarehouseLayer.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/summon/ContractLayer.h"

namespace {

/// The tags of the pages on the hub.
enum PageTag { kFirstPageTag = 5021, kArenaTag, kWarehouseTag, kCardsTag, kSummonOrGoodsTag = 5026 };

/// Seconds between two questions for the warehouse's count while the bar shows.
constexpr float kWarehouseCountInterval = 60;

/// Closes the open page, and only then makes the next: pages register with their logic as they are made.
void switchTo(MainBottomPage::Tab tab, int tag, const std::function<engine::Node*()>& createPage) {
    cMainLayer* hub = g_GetMainLayer();
    if (!hub) return;
    for (int open = kFirstPageTag; open <= kSummonOrGoodsTag; ++open) g_RemoveChildNodeByTag(hub, open);
    if (engine::Node* page = createPage ? createPage() : nullptr) hub->addChild(page, 0, tag);
    hub->replaceBottomBar(tab);
}

}  // namespace

bool MainBottomPage::init(int selected) {
    m_layout = LayoutBinder(*this, "content/ui/mainBottomPage.json").in("mainBottomPagePanel").in("bottomPanel");
    const auto bind = [&](Tab tab, const char* name, void (MainBottomPage::*handler)()) {
        m_layout.onTap(name, this, handler);
        m_layout.setAvailable(name, tab != selected);
    };
    bind(kArena, "arenaBtn", &MainBottomPage::onArena);
    bind(kWarehouse, "warehouseBtn", &MainBottomPage::onWarehouse);
    bind(kHome, "homepageBtn", &MainBottomPage::onHome);
    bind(kCards, "roleBtn", &MainBottomPage::onCards);
    bind(kSummon, "askgodBtn", &MainBottomPage::onSummon);
    bind(kGoods, "goodsBtn", &MainBottomPage::onGoods);

    WarehouseLoading& warehouse = *WarehouseLoading::getInstance();
    warehouse.setM_mainBottomPage(this);
    warehouse.loadGetPlayerWareHouseCount();
    warehouseTipShow(warehouse.badgeCount());
    // The server keeps what waits in the warehouse, so whatever may have brought something there asks it again.
    g_Listen(NotificationId::CurrencyChanged, {this, &MainBottomPage::askWarehouseCount});
    // Nothing is pushed when a friend's gift arrives there, so the count is asked again now and then as well.
    schedule({this, &MainBottomPage::askWarehouseCount}, kWarehouseCountInterval);
    return m_layout.complete();
}

void MainBottomPage::askWarehouseCount() {
    // Not while logging out, when the session that the request would name has ended.
    if (MainLogic::getInstance()->IsPlayerValid()) WarehouseLoading::getInstance()->loadGetPlayerWareHouseCount();
}

void MainBottomPage::onExit() {
    UILayerEx::onExit();
    if (WarehouseLoading* warehouse = WarehouseLoading::getInstance();
        warehouse && warehouse->getM_mainBottomPage() == this)
        warehouse->releaseM_mainBottomPage();
}

void MainBottomPage::warehouseTipShow(int count) {
    m_layout.setVisible("warehouseTip", count > 0);
    m_layout.setNumber("warehouseNum", count);
}

void MainBottomPage::onArena() {
    g_PlaySoundPress(0);
    if (cArenaLogic::IsHaveEnoughLevel()) {
        switchTo(kArena, kArenaTag, &cArenaNode::Create);
    } else {
        cMessageBoxTip::show(g_Text("Arena_Need_MaxLevel"));
    }
}

void MainBottomPage::onWarehouse() {
    g_PlaySoundPress(0);
    WarehouseLoading::getInstance()->loadGetPlayerWareHouseCount();
    switchTo(kWarehouse, kWarehouseTag, &WarehouseLayer::create);
}

void MainBottomPage::onHome() {
    switchTo(kHome, kDefaultTag, {});
    if (cMainLayer* hub = g_GetMainLayer()) cNewbieGuideLogic::getInstance()->NoticeShowMainView(hub);
}

void MainBottomPage::onCards() {
    g_PlaySoundPress(0);
    switchTo(kCards, kCardsTag, [] { return cCardExtra::create(eCardExternType::MyCards, /*withReturn=*/false); });
}

void MainBottomPage::onSummon() {
    g_PlaySoundPress(0);
    switchTo(kSummon, kSummonOrGoodsTag, [] { return ContractLayer::create(ContractLayer::kHubTab); });
}

void MainBottomPage::onGoods() {
    g_PlaySoundPress(0);
    switchTo(kGoods, kSummonOrGoodsTag, [] { return ItemLayer::create(ItemLayer::kPropsTab, ItemLayer::kFromHub); });
}
