/*
 * Fills a menu in which a tap leads to another screen or asks a logic class to bring one up. Most
 * handlers then close the menu, so they do their work first and touch nothing of the page
 * afterwards. The catalogue and a refusal for want of level are laid over the menu instead, which
 * stays open beneath them.
 */
#include "Classes/view/hub/MorePage.h"

#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/garden/cPeachGardenLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/logic/social/cInviteLogic.h"
#include "Classes/util/Nodes.h"
#include "Classes/view/cards/cIllustrated.h"
#include "Classes/view/hub/LevelGate.h"
#include "Classes/view/hub/cSettingNode.h"
#include "Classes/view/newcomer/CdkeyPage.h"
#include "Classes/view/summon/DestinyLayer.h"
#include "Classes/view/team/MakeDeploymentLayer.h"
#include "Classes/view/web/cWebViewManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

namespace {

constexpr int kLayoutTag = 20000;
/// From the button's top right corner.
constexpr engine::Point kBadgeInset{10, 20};

void addBadge(engine::Widget* button, int count) {
    // Half the size less the inset: a button of 100 by 80 puts its badge at (40, 20).
    if (button) g_AddConnerSignNode(button->renderer(), button->size().center() - kBadgeInset, count, true);
}

}  // namespace

bool MorePage::init() {
    const auto buttons = LayoutBinder(*this, "content/ui/morePage.json", {.tag = kLayoutTag}).in("buttonPanel");
    buttons.onTap("closeBtn", this, &MorePage::close);
    buttons.onTap("troopBtn", this, &MorePage::onTeams);
    buttons.onTap("inviteBtn", this, &MorePage::onInvite);
    buttons.onTap("peachBtn", this, &MorePage::onPeachGarden);
    buttons.onTap("friendBtn", this, &MorePage::onFriends);
    buttons.onTap("cardmapBtn", this, &MorePage::onCatalogue);
    buttons.onTap("cdkeyBtn", this, &MorePage::onGiftCode);
    buttons.onTap("helpBtn", this, &MorePage::onHelp);
    buttons.onTap("setBtn", this, &MorePage::onSettings);
    buttons.onTap("gestinyBtn", this, &MorePage::onDestiny);

    // An invitation tip is only a yes or no and so counts as 1, while friends show how many are
    // pending.
    addBadge(buttons.widget("inviteBtn"), cInviteLogic::GetInstance()->ShowTip() ? 1 : 0);
    addBadge(buttons.widget("friendBtn"), cFriendLogic::GetInstance()->pendingCount());

    // The guide gets the running scene, because init runs before the menu itself has been added to
    // a parent.
    cNewbieGuideLogic::getInstance()->NoticeShowMoreView(engine::Director::instance().runningScene());
    return buttons.complete();
}

void MorePage::replaceWith(engine::Node* screen) {
    // The parent must be used before close(), which takes the menu out of it. The new screen thus
    // becomes the menu's sibling and outlives it.
    if (screen) parent()->addChild(screen);
    close();
}

void MorePage::onTeams() {
    const int afterMain = DeploymentLogic::getInstance()->getMainIndex() + 1;
    // Opens the team after the main one and wraps at the end: with 5 teams and the main index 4,
    // (4 + 1) % 5 gives 0.
    replaceWith(MakeDeploymentLayer::create(afterMain % DeploymentLogic::GetDeploymentCount()));
}

void MorePage::onInvite() {
    cInviteLogic::GetInstance()->OpenInviteNode();
    close();
}

void MorePage::onPeachGarden() {
    // The message box joins this menu, so a refusal must return before close() or the box would go
    // with it.
    if (!g_RequireHeroLevel(openingLevel::kPeachGarden, "MorePage_peach", *this)) return;
    cPeachGardenLogic::GetInstance()->RequestPlayerPeach();
    close();
}

void MorePage::onFriends() {
    cFriendLogic::GetInstance()->RequestFriendMsg(eFriendType::Normal, eFriendStatue::Friend);
    close();
}

void MorePage::onCatalogue() {
    // A child of the menu, so closing the menu would take the catalogue away too.
    if (cIllustrated* catalogue = cIllustrated::create()) addChild(catalogue);
}

void MorePage::onGiftCode() {
    replaceWith(CdkeyPage::create());
}

void MorePage::onHelp() {
    cWebViewManager::getInstance()->ShowHelpWeb(eHelpTopic::Contents);
    close();
}

void MorePage::onSettings() {
    replaceWith(cSettingNode::Create());
}

void MorePage::onDestiny() {
    replaceWith(DestinyLayer::create());
}
