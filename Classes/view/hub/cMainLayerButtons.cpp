// Where the hub's buttons lead.

#include "Classes/app/MainLogic.h"
#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/notice/cNoticeLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Sounds.h"
#include "Classes/util/Texts.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/goods/ExchangePage.h"
#include "Classes/view/growth/cAdvancedLayerCustom.h"
#include "Classes/view/hub/LevelGate.h"
#include "Classes/view/hub/MorePage.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/market/MarketLayer.h"
#include "Classes/view/social/cPlayerInfoNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// showPersonInfor gives the player page this tag and removes by it, so no other child of the hub
// may carry 12.
constexpr int kPlayerPageTag = 12;
constexpr int kAboveBottomBar = 1;
/// From the button's top right corner.
constexpr engine::Point kMoreBadgeInset{35, 30};

// GetGiftBagNode may answer null for a slot; the tap then adds nothing to the hub.
void openGiftBag(engine::Node& hub, eActivitySlot slot) {
    if (engine::Node* page = cActivityViewManager::getInstance()->GetGiftBagNode(slot)) hub.addChild(page);
}

}  // namespace

void cMainLayer::bindButtons() {
    m_layout.onTap("heroiconPanel", this, &cMainLayer::showPersonInfor);
    m_layout.onTap("activiyInfPanel", this, &cMainLayer::onActivity);
    m_layout.onTap("niceactivityBtn", this, &cMainLayer::onNiceActivity);

    const LayoutBinder top = m_layout.in("topchoosePanel");
    top.onTap("daily_paperBtn", this, &cMainLayer::onDailyPaper);
    top.onTap("lvgiftBtn", this, &cMainLayer::onLevelGift);
    top.onTap("opengiftBtn", this, &cMainLayer::onOpeningGift);
    top.onTap("chargeBtn", &ExchangePage::open);

    const LayoutBinder choices = m_layout.in("choosePanel");
    choices.onTap("adventureBtn", this, &cMainLayer::onAdventure);
    choices.onTap("sacrificeBtn", this, &cMainLayer::onRefine);
    choices.onTap("tradeBtn", this, &cMainLayer::onTrade);
    // A layout may lack this button. The null widget then skips the badge, and m_moreBadge keeps
    // the value it had.
    if (engine::Widget* more = choices.optional().onTap("moreBtn", this, &cMainLayer::onMore)) {
        // The offset starts from the button's middle. A button of 100 by 80 has its centre at (50,
        // 40), so the badge lands at (15, 10), right of and above the middle.
        m_moreBadge = g_AddConnerSignNode(more->renderer(), more->size().center() - kMoreBadgeInset,
                                          MainLogic::getInstance()->GetMoreTipNum(), true);
    }
    showAdventureTitle();
}

void cMainLayer::showAdventureTitle() {
    // The open map is read only when this method runs, so the title has to be set again after a
    // map is opened or left.
    const bool resumesMap = cMapLogic::GetInstance()->openMap() != mapId::kNone;
    m_layout.setText("adventureBtnFont",
                     g_Text(resumesMap ? "cMainLayer_adventureBtn_text" : "cMainLayer_adventureBtn1_text"));
}

void cMainLayer::showPersonInfor() {
    g_PlaySoundPress(0);
    // Removing the earlier page first makes a second tap replace it instead of stacking another
    // one on top.
    g_RemoveChildNodeByTag(this, kPlayerPageTag);
    if (auto* page = cPlayerInfoNode::Create(g_GetPlayer())) addChild(page, 0, kPlayerPageTag);
}

void cMainLayer::onDailyPaper() {
    // The level check comes before any page is built; a false answer ends the tap here.
    if (!g_RequireHeroLevel(openingLevel::kDailyPaper, "VelmoraDaily_Need_MaxLevel", *this)) return;
    // The page is handed the running scene, not the hub, so it isn't added as a child here like
    // the other pages.
    cNoticeLogic::GetInstance()->ShowDailyPaperNode(engine::Director::instance().runningScene());
}

void cMainLayer::onLevelGift() {
    openGiftBag(*this, eActivitySlot::LevelGiftBag);
}

void cMainLayer::onOpeningGift() {
    openGiftBag(*this, eActivitySlot::OpenGiftBag);
}

void cMainLayer::onNiceActivity() {
    openGiftBag(*this, eActivitySlot::NiceActivity);
}

void cMainLayer::onActivity() {
    g_PlaySoundPress(0);
    // Without a current activity the tap gives the press sound and nothing more.
    if (const cActivity* activity = cActivityLogic::getInstance()->GetCurrentActivity()) {
        cActivityViewManager::getInstance()->ShowActivityIntroduce(activity->activityId);
    }
}

void cMainLayer::onAdventure() {
    g_PlaySoundPress(0);
    cMapLogic::GetInstance()->GoRisk();
}

void cMainLayer::onRefine() {
    g_PlaySoundPress(0);
    if (engine::Node* page = CreateRefining()) addChild(page, kAboveBottomBar);
}

void cMainLayer::onTrade() {
    // As with the daily paper, too low a hero level stops the tap before the market is created.
    if (!g_RequireHeroLevel(openingLevel::kMarket, "MorePage_market", *this)) return;
    if (auto* market = MarketLayer::create()) addChild(market);
}

void cMainLayer::onMore() {
    g_PlaySoundPress(0);
    if (auto* page = MorePage::create()) addChild(page, kAboveBottomBar);
}
