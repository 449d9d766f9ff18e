#include "Classes/logic/arena/cArenaLogic.h"

#include <algorithm>
#include <utility>

#include "Classes/logic/PlayerReply.h"
#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/giftbag/cSecretShopLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/activity/ActivityRecords.h"
#include "Classes/net/RoutingTag.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/battle/BattleLoadingLayer.h"
#include "Classes/view/hub/LevelGate.h"
#include "Classes/view/scene/cMainScene.h"
#include "common/codec/Random.h"
#include "engine/core/Scheduler.h"
#include "tavixsupport/http/WWHttp.h"

namespace {

constexpr float kTickSeconds = 1;
/// Every client learns of a reward time at the same moment; their requests are spread over this many seconds.
constexpr int kRewardSpreadSeconds = 5;

iHttpCmd* arenaCmd(std::string_view method) {
    return GetPlayerCmd(eHttpServices::Arena, method);
}

/// True once, when a pending time has come.
bool expire(int64_t& time) {
    if (time == 0 || g_GetServerTime() < time) return false;
    time = 0;
    return true;
}

}  // namespace

const tagArenaPlayerData* cArenaLogic::GetChallengerData(int index) const {
    return recordAt(m_challengers, index);
}

const tagArenaPlayerData* cArenaLogic::GetRankPlayerData(int index) const {
    return recordAt(m_topRanks, index);
}

const tagArenaLuckRank* cArenaLogic::GetLuckRankData(int index) const {
    return recordAt(m_luckRanks, index);
}

const tagArenaLuckRank* cArenaLogic::GetLuckRankData(const tagArenaPlayerData& entry) const {
    return findRecord(m_luckRanks, &tagArenaLuckRank::rank, entry.rank);
}

int cArenaLogic::GetPlayerSelfIndex() const {
    return static_cast<int>(std::ranges::find_if(m_challengers, IsArenaPlayerSelf) - m_challengers.begin());
}

int cArenaLogic::GetRenownNum() {
    return cSecretShopLogic::GetRenownNum();
}

int cArenaLogic::GetNeedCoinByResetChallengeCD() const {
    return m_info.coolDownPrice(g_GetServerTime());
}

int64_t cArenaLogic::secondsToReward() const {
    return std::max<int64_t>(m_info.nextRewardTime - g_GetServerTime(), 0);
}

void cArenaLogic::RefreshView() {
    if (auto* pages = cActivityViewManager::getInstance()) pages->UpdateActivityNode(eActivitySlot::Arena);
}

void cArenaLogic::ClearData() {
    engine::Scheduler::instance().unscheduleAll(this);
    m_pending = {};
    m_info = {.rank = -1};
    m_infoKnown = false;
    m_luckRanks.clear();
    m_challengers.clear();
    m_topRanks.clear();
}

// Checks

bool cArenaLogic::IsHaveEnoughLevel() {
    return g_GetHeroLevel() >= openingLevel::kArena;
}

bool cArenaLogic::IsChallengeValid() const {
    return m_info.coolDownEnd < g_GetServerTime();
}

bool cArenaLogic::IsArenaPlayerSelf(const tagArenaPlayerData& entry) {
    return g_GetPlayerId() != 0 && entry.playerId == g_GetPlayerId();
}

eArenaCheck cArenaLogic::IsCanChallengePlayer(const tagArenaPlayerData* entry) const {
    if (!entry || IsArenaPlayerSelf(*entry)) return eArenaCheck::NoRival;
    if (m_info.challengesLeft <= 0) return eArenaCheck::NoChallenges;
    return m_info.coolDownEnd != 0 ? eArenaCheck::CoolingDown : eArenaCheck::Allowed;
}

eArenaCheck cArenaLogic::IsCanRefreshChallengingCD() {
    const bool isShort = cSecretShopLogic::GetCoinNum() < c_uiAddChallengeCountCostCoin;
    return isShort ? eArenaCheck::MoneyShort : eArenaCheck::Allowed;
}

eArenaCheck cArenaLogic::IsCanAddChallengingTimes(bool checkMax) const {
    if (cSecretShopLogic::GetCoinNum() < c_uiAddChallengeCountCostCoin) return eArenaCheck::MoneyShort;
    const bool atMax = checkMax && m_info.challengesLeft >= c_uiChallengeMaxCount;
    return atMax ? eArenaCheck::ChallengesAtMax : eArenaCheck::Allowed;
}

// Requests

void cArenaLogic::submit(iHttpCmd* command, Kind kind, engine::Callback<Json> onPayload) {
    command->Submit(ComposeTag(eHttpServices::Arena, kind), g_ForThisPlayer(onPayload));
}

template <class Record>
void cArenaLogic::requestList(iHttpCmd* command, Kind kind, std::vector<Record>& list) {
    const auto onList = [&list](Json msg) {
        list = loadCarryingOver<Record>(msg, kMostRankRows, "arena list");
        RefreshView();
    };
    submit(command, kind, {this, onList});
}

void cArenaLogic::RequestChallengersRank() {
    requestList(arenaCmd("getTopRankView"), Kind::TopRanks, m_topRanks);
}

void cArenaLogic::RequestChallengersList() {
    requestList(arenaCmd("getChallengeView"), Kind::Challengers, m_challengers);
}

void cArenaLogic::RequestLuckRank(bool force) {
    if (!force && !m_luckRanks.empty()) return RefreshView();
    requestList(GetCmd(eHttpServices::Arena, "getLuckyRankRewardView"), Kind::LuckRanks, m_luckRanks);
}

void cArenaLogic::RequestPlayerData() {
    submit(arenaCmd("getMyArenaInfo"), Kind::PlayerData, {this, &cArenaLogic::onPlayerData});
}

void cArenaLogic::onPlayerData(Json msg) {
    if (!msg.isNull()) {
        m_info = {};
        m_info.Load(msg);
        m_infoKnown = true;
    }
    engine::Scheduler::instance().schedule({this, &cArenaLogic::OnTimer}, kTickSeconds);
    RefreshView();
}

eArenaCheck cArenaLogic::RequestAddChallengingTimes(bool checkMax) {
    const eArenaCheck check = IsCanAddChallengingTimes(checkMax);
    if (check == eArenaCheck::Allowed)
        submit(arenaCmd("addChallengeChance"), Kind::AddChallenge, {this, &cArenaLogic::onChallengeAdded});
    return check;
}

void cArenaLogic::onChallengeAdded(Json msg) {
    if (msg.isNull()) return;
    cSecretShopLogic::UpdateExchangeGoodNum(eExchangeCurrency::Money,
                                            msg["money"].integer(cSecretShopLogic::GetCoinNum()));
    msg.read("leftChallengeCount", m_info.challengesLeft);
    RefreshView();
}

eArenaCheck cArenaLogic::RequestResetChallengingCD() {
    const eArenaCheck check = IsCanRefreshChallengingCD();
    if (check == eArenaCheck::Allowed)
        submit(arenaCmd("clearChallengeCD"), Kind::ClearCoolDown, {this, &cArenaLogic::onCoolDownCleared});
    return check;
}

void cArenaLogic::onCoolDownCleared(Json msg) {
    cSecretShopLogic::UpdateExchangeGoodNum(eExchangeCurrency::Money, msg.integer(cSecretShopLogic::GetCoinNum()));
    m_info.coolDownEnd = 0;
    RefreshView();
}

// A challenge

eArenaCheck cArenaLogic::RequestChallengePlayer(int challengerIndex, int deploymentIndex) {
    return RequestChallengePlayer(GetChallengerData(challengerIndex), deploymentIndex);
}

eArenaCheck cArenaLogic::RequestChallengePlayer(const tagArenaPlayerData* entry, int deploymentIndex) {
    if (const eArenaCheck check = IsCanChallengePlayer(entry); check != eArenaCheck::Allowed) return check;
    const Deployment* team = DeploymentLogic::getInstance()->getDeploymentByIdx(deploymentIndex);
    if (!team) return eArenaCheck::NoDeployment;

    BattleLoadingLayer* loader = BattleLoadingLayer::create();
    loader->loadArenaBattleData(g_GetPlayerId(), entry->playerId, team->teamId);
    g_AddToRunningScene(loader);
    return eArenaCheck::Allowed;
}

void cArenaLogic::FightEndCallBack(int battleId, bool /*lost*/) {
    m_battleId = battleId;
    m_pending.fightResult = true;
}

void cArenaLogic::RequestArenaChellangeResult() {
    submit(GetCmd(eHttpServices::Arena, "getChallengeRewards")->AddParam(m_battleId), Kind::Rewards,
           {this, &cArenaLogic::GainChallengingReward});
}

void cArenaLogic::GainChallengingReward(Json msg) {
    cRewardLogic::GetInstance()->UpdateRewardData(msg);
    RequestPlayerData();
    RequestChallengersList();
}

// The timer

void cArenaLogic::OnTimer() {
    // The result of the player's own fight is awaited; the refreshes that the clock brings are the game's own.
    CheckDealWithFightResult();
    const WWHttp::QuietRequests quiet;
    CheckChallengingCD();
    CheckRewardCD();
    CheckNeedRequest();
}

void cArenaLogic::CheckDealWithFightResult() {
    if (cMainScene::isOnScreen() && std::exchange(m_pending.fightResult, false)) RequestArenaChellangeResult();
}

void cArenaLogic::CheckChallengingCD() {
    if (expire(m_info.coolDownEnd)) m_pending.infoRefresh = true;
}

void cArenaLogic::CheckRewardCD() {
    if (expire(m_info.nextRewardTime)) m_pending.rewardReset = true;
}

void cArenaLogic::CheckNeedRequest() {
    if (std::exchange(m_pending.rewardReset, false)) {
        const auto delay = static_cast<float>(nsCommon::RandomInt(0, kRewardSpreadSeconds));
        engine::Scheduler::instance().scheduleOnce({this, &cArenaLogic::DealWithRewardReset}, delay);
    }
    if (std::exchange(m_pending.infoRefresh, false)) RequestPlayerData();
}

void cArenaLogic::DealWithRewardReset() {
    const WWHttp::QuietRequests quiet;
    m_pending.infoRefresh = true;
    RequestLuckRank(true);
}
