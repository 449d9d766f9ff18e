// The boss hunt's share of cActivityLogic.

#include "Classes/logic/activity/ActivityRequests.h"
#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/activity/cActivityPlayerBoss.h"
#include "Classes/view/activity/cActivityViewManager.h"

using Request = ActivityRequest;

cActivityPlayerBoss* cActivityLogic::bossState() const {
    return dynamic_cast<cActivityPlayerBoss*>(m_player.get());
}

cActivityBoss* cActivityLogic::GetBossByQueueId(int queueId) const {
    return bossState() ? bossState()->GetActivityBossByQueueId(queueId) : nullptr;
}

int cActivityLogic::GetBossShowCount() const {
    return m_current && bossState() ? bossState()->bossCount : 0;
}

void cActivityLogic::SetCurrentFightBossId(int queueId) {
    if (bossState()) bossState()->currentQueueId = queueId;
}

void cActivityLogic::RemoveBossInfoByQueueId(int queueId) {
    if (!bossState()) return;
    bossState()->RemoveBossInfoByQueueId(queueId);
    recountBosses();
}

void cActivityLogic::recountBosses() {
    bossState()->bossCount = bossState()->rowCount();
    cActivityViewManager::getInstance()->UpdateActivityNode(eActivitySlot::Data);
    cMapLogic::GetInstance()->ActiveViewUpdate();
}

// Finding bosses

bool cActivityLogic::DealActivityBossEvent(Json boss) {
    const int queueId = boss["queueId"].integer();
    if (queueId == 0 || !bossState()) return false;
    SetCurrentFightBossId(queueId);
    cActivityViewManager::getInstance()->PlayFoundBoss(boss["isSuper"].integer() > 0);
    return true;
}

void cActivityLogic::RequestBossList() {
    if (m_current && bossState())
        sendRequest(Request::BossList, {g_GetPlayerId()}, {this, &cActivityLogic::onBossList});
}

void cActivityLogic::onBossList(const Reply& reply) {
    if (!reply.ok() || !bossState()) return;
    bossState()->UpdateBossWithJson(reply.msg());
    bossState()->UpdateBossRequestWithJson(reply.msg());
    recountBosses();
}

// The pages of one boss

void cActivityLogic::RequestBossInfo(int row) {
    if (!bossState()) return;
    if (const cActivityBoss* boss = bossState()->GetBossInfo(row)) {
        RequestBossInfoByQueueId(boss->queueId);
    } else if (const stActivityBossRequest* call = bossState()->requestInRow(row)) {
        RequestBossInfoByQueueId(call->queueId);
    }
}

void cActivityLogic::RequestBossInfoByQueueId(int queueId) {
    if (!bossState()) return;
    SetCurrentFightBossId(0);
    sendRequest(Request::BossInfo, {g_GetPlayerId(), queueId}, {this, &cActivityLogic::onBossInfo}, queueId);
}

void cActivityLogic::onBossInfo(const Reply& reply) {
    cMapLogic::GetInstance()->ReleaseWaitExternal();
    if (!reply.ok() || !bossState()) return;
    const cActivityBoss* boss = bossState()->AddBossInfoWithJson(reply.msg());
    if (!boss || boss->queueId != subjectOf(reply)) return;
    cActivityViewManager::getInstance()->ShowBossNode(eBossPage::Info, boss->queueId);
    recountBosses();
}

void cActivityLogic::RequestBossChallengerByQueueId(int queueId) {
    if (!bossState()) return;
    sendRequest(Request::Challengers, {g_GetPlayerId(), queueId}, {this, &cActivityLogic::onChallengers}, queueId);
}

void cActivityLogic::onChallengers(const Reply& reply) {
    if (!reply.ok() || !bossState()) return;
    bossState()->UpdateBossChallengerInfoWithJson(subjectOf(reply), reply.msg());
    cActivityViewManager::getInstance()->ShowBossNode(eBossPage::Challengers, subjectOf(reply));
}

void cActivityLogic::RequestBossReward(int bossId) {
    const cActivityBoss* boss = bossState() ? bossState()->GetActivityBossById(bossId) : nullptr;
    if (!boss) return;
    if (boss->rewardsLoaded)
        return cActivityViewManager::getInstance()->ShowBossNode(eBossPage::Rewards, boss->queueId);
    sendRequest(Request::BossRewards, {bossId}, {this, &cActivityLogic::onBossRewards}, bossId);
}

void cActivityLogic::onBossRewards(const Reply& reply) {
    if (!reply.ok() || !bossState()) return;
    bossState()->UpdateBossRewardWithJson(subjectOf(reply), reply.msg());
    if (const cActivityBoss* boss = bossState()->GetActivityBossById(subjectOf(reply))) {
        cActivityViewManager::getInstance()->ShowBossNode(eBossPage::Rewards, boss->queueId);
    }
}

// Fighting, and what follows

void cActivityLogic::RequestBossFight(int queueId, bool fullPower) {
    SetCurrentFightBossId(queueId);
    const auto scene = static_cast<int>(cMapLogic::GetInstance()->currentScene());
    sendRequest(Request::BossBattle, {g_GetPlayerId(), scene, fullPower}, {this, &cActivityLogic::onBossBattle},
                queueId);
}

void cActivityLogic::onBossBattle(const Reply& reply) {
    if (reply.ok()) cActivityViewManager::getInstance()->ShowBossFightView(reply.msg());
}

/// Once the score has been shown: offers to call for help with a living boss, and pays for a dead one.
void cActivityLogic::finishBossFight() {
    const int queueId = std::exchange(bossState()->currentQueueId, 0);
    const cActivityBoss* boss = queueId == 0 ? nullptr : GetBossByQueueId(queueId);
    if (!boss) return;
    if (boss->status == eBossStatus::Alive) {
        sendRequest(Request::HelpCandidates, {g_GetPlayerId()}, {this, &cActivityLogic::onHelpCandidates}, queueId);
    } else if (boss->status == eBossStatus::Killed && m_killReward) {
        ShowReward(std::exchange(m_killReward, {}).root(), RewardKind::BossKill);
        RemoveBossInfoByQueueId(queueId);
    }
}

void cActivityLogic::onHelpCandidates(const Reply& reply) {
    if (!reply.ok() || !bossState() || !reply.msg().isObject()) return;
    const int queueId = subjectOf(reply);
    if (reply.msg()["isNull"].integer() > 0) return RequestBossInfoByQueueId(queueId);
    bossState()->UpdateBossForHelpWithJson(queueId, reply.msg()["list"]);
    cActivityViewManager::getInstance()->ShowBossNode(eBossPage::CallForHelp, queueId);
}

void cActivityLogic::RequestBossHelper(int queueId) {
    if (!m_current || !bossState()) return;
    sendRequest(Request::CallForHelp, {g_GetPlayerId(), queueId}, {}, queueId);
}

void cActivityLogic::RequestBossFightWinReward(int queueId) {
    if (!m_current || !bossState()) return;
    sendRequest(Request::KillReward, {g_GetPlayerId(), queueId}, {this, &cActivityLogic::onKillReward}, queueId);
}

void cActivityLogic::onKillReward(const Reply& reply) {
    const Json msg = reply.msg();
    if (!reply.ok() || !bossState() || !msg.isObject()) return;
    if (!msg["reward"].isNull()) m_killReward = JsonDocument(msg["reward"]);
    SetCurrentFightBossId(subjectOf(reply));
    if (msg["score"].isNull()) return ActivityScoreArrivalOver();
    ShowReward(msg["score"], RewardKind::BossKillScore);
}
