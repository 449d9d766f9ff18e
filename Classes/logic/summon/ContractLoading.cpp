/*
 * Carries a summon draw from the request to the reward. The reply handler books the payment,
 * stores the reward and the sorted cards, and starts the reveals; cardEffectShow hands itself to
 * the page as the callback of each reveal, so the chain drives itself until no card is left. The
 * reward is then handed out, the contract list reloaded and the bottom bar shown. The pages are
 * held weakly and tested before use, as they can close in between.
 */
#include "Classes/logic/summon/ContractLoading.h"

#include <algorithm>

#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/logic/summon/ContractTerms.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/summon/ContractPage.h"
#include "Classes/view/summon/SignContractPage.h"

namespace {

void setBottomBarVisible(bool visible) {
    if (cMainLayer* hub = g_GetMainLayer()) hub->setBottomBarVisible(visible);
}

}  // namespace

void ContractLoading::setM_contractPage(ContractPage* page) {
    m_contractPage = page;
}

void ContractLoading::setM_signContractPage(SignContractPage* page) {
    m_signPage = page;
}

void ContractLoading::loadPleaseGodList() {
    GetPlayerCmd(eHttpServices::PleaseGod, "getPleaseGodList")
        ->Submit(ComposeTag(eHttpServices::PleaseGod, Request::List), {this, &ContractLoading::onList});
}

void ContractLoading::loadPleaseGod(int contractId, int count) {
    GetPlayerCmd(eHttpServices::PleaseGod, "PleaseGod")
        ->AddParam(contractId)
        ->AddParam(count)
        ->Submit(ComposeTag(eHttpServices::PleaseGod, Request::Draw), {this, &ContractLoading::onDraw});
}

void ContractLoading::onList(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    // A new object replaces the old list, so whoever still holds the old shared pointer keeps a
    // valid list.
    GameData::getInstance()->contractList = std::make_shared<ContractList>(reply.msg());
    if (m_contractPage) m_contractPage->contractPageInit();
}

void ContractLoading::onDraw(const Reply& reply) {
    // Removed before the reply is checked, so the sign page goes after a failed draw too.
    if (m_signPage) m_signPage->removeFromParent();
    const bool accepted = reply.okOrShowError();
    // Booked before the reward is looked at: an accepted reply without a reward still updates the
    // money and the items.
    if (accepted) applyPayment(reply.msg());

    const Json reward = reply.msg()["reward"];
    if (!accepted || !reward[0].exists()) return setBottomBarVisible(true);

    // Kept in a member because the reveals can go on after this method has returned, and
    // rewardShow needs it at their end.
    m_reward = JsonDocument(reward);
    m_drawn = loadRecords<ContractCard>(reward[0]["card"]);
    std::ranges::stable_sort(m_drawn, compare);
    m_revealed = 0;
    cardEffectShow();
}

/// Despite their names, both members hold what is left.
void ContractLoading::applyPayment(Json msg) {
    const std::string item = msg["deleteTreasureIds"].text();
    // A text without an underscore gives the id -1, and the backpack is left alone.
    if (const int id = contractLoadingRetrunId(item); id > 0)
        g_GetBackpack()->newNumById(id, contractLoadingRetrunNum(item));
    g_GetPlayerData()->money = msg["deleteMoney"].integer();
    if (cMainLayer* hub = g_GetMainLayer()) hub->infoOtherShow();
}

void ContractLoading::cardEffectShow() {
    // A card of a quality with no reveal effect is skipped, as the chain would otherwise stop before the rewards.
    while (m_contractPage && m_revealed < m_drawn.size()) {
        // The index moves on before the reveal starts, so the callback continues with the next
        // card instead of repeating this one.
        if (m_contractPage->reveal(m_drawn[m_revealed++], {this, &ContractLoading::cardEffectShow})) return;
    }
    if (m_contractPage) m_contractPage->hideEffectBg();
    // The rewards come even when the page has gone, or the drawn cards would never reach the bag.
    rewardShow();
}

void ContractLoading::rewardShow() {
    ContractPage* page = m_contractPage;
    cRewardLogic::GetInstance()->UpdateRewardData(m_reward.root(), true, {page, &ContractPage::RewardCallBack});
    loadPleaseGodList();
    setBottomBarVisible(true);
}
