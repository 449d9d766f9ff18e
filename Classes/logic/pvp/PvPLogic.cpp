/*
 * Keeps the state of a timed meeting with rivals and loads the lists that belong to it.
 * handlePVPData fills it from a server object and starts the timer, whose checkValid closes the
 * meeting through invalidate once the end has passed. The list requests share one callback slot,
 * m_onLoaded, and m_awaited tells which reply may use it. After ClearData nothing is awaited, so
 * late replies are dropped.
 */
#include "Classes/logic/pvp/PvPLogic.h"

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Texts.h"
#include "engine/core/Scheduler.h"

#include <algorithm>

using engine::Scheduler;

PvPLogic::PvPLogic() {
    // Starts paused: handlePVPData resumes it for a meeting that still has time left, and
    // invalidate pauses it again.
    Scheduler::instance().schedule({this, &PvPLogic::checkValid}, 1, /*paused=*/true);
}

// The meeting

void PvPLogic::handlePVPData(Json pvp) {
    // Done even for a null object: having no rivals is an answer too, and withRivals need not ask
    // again.
    m_rivalsAreStale = false;
    cleanAllItem();
    if (pvp.isNull()) return;

    pvp.read("mapId", m_mapId);
    pvp["player"].read("count", m_round);
    pvp["player"].read("lastNum", m_winStreak);
    pvp["player"].read("endTime", m_endTime);
    // Each rival is a page of cards to turn through.
    constexpr std::size_t kMostRivals = 10;
    m_rivals = loadRecords<PvPlayer>(pvp["info"], kMostRivals, "PvP rivals");
    if (secondsLeft() == 0) return;
    Scheduler::instance().resume(this);
    m_valid = true;
}

void PvPLogic::invalidate() {
    m_round = 0;
    m_endTime = 0;
    m_valid = false;
    Scheduler::instance().pause(this);
    cMapLogic::GetInstance()->ActiveViewUpdate();
}

void PvPLogic::ClearData() {
    invalidate();
    cleanAllItem();
    InvalidPlayerlist();
    m_winStreak = 0;
    await(Awaited::Nothing, {});
}

void PvPLogic::checkValid() {
    // An end of 100 keeps the meeting open at 100 and closes it at 101; an end of 0 closes it at
    // once.
    if (m_endTime == 0 || m_endTime < int64_t{g_GetServerTime()}) return invalidate();
    m_valid = true;
    cMapLogic::GetInstance()->ActiveViewUpdate();
}

void PvPLogic::cleanAllItem() {
    m_rivals.clear();
    m_scoreAwards.clear();
    m_ranking.clear();
}

int PvPLogic::secondsLeft() const {
    // An end of 1000 gives 60 at 940 and 0 at 1010. The wider type keeps the subtraction from
    // overflowing.
    return static_cast<int>(std::max<int64_t>(0, m_endTime - int64_t{g_GetServerTime()}));
}

void PvPLogic::addRoundCount() {
    addAmount(m_round, 1);
}

std::string PvPLogic::winStreakText() const {
    return std::to_string(m_winStreak) + g_Text("pvp_win_times");
}

void PvPLogic::recordBattle(bool won) {
    if (won) return addAmount(m_winStreak, 1);
    m_winStreak = 0;
    invalidate();
}

const PvPlayer* PvPLogic::getPlayerById(int playerId) const {
    return findRecord(m_rivals, &PvPlayer::playerId, playerId);
}

int PvPLogic::posInRankList() const {
    const stPVPRankPlayer* own = findRecord(m_ranking, &stPVPRankPlayer::playerId, g_GetPlayerId());
    // The row found lies in the storage of m_ranking, so its distance from the start is the index:
    // the third row gives 2.
    return own ? static_cast<int>(own - m_ranking.data()) : -1;
}

// Requests

void PvPLogic::await(Awaited what, const Loaded& onLoaded) {
    m_awaited = what;
    m_onLoaded = onLoaded;
}

void PvPLogic::withRivals(const Loaded& onReady) {
    if (bInvalidPlayerlist()) return getPVPRevialList(onReady);
    onReady();
}

void PvPLogic::getPVPRevialList(const Loaded& onLoaded) {
    await(Awaited::Rivals, onLoaded);
    GetPlayerCmd(eHttpServices::BattleQueue, "getPVPRevialList")
        ->AddParam(m_mapId)
        ->Submit("TAG_getPVPRevialList", {this, &PvPLogic::getPVPReviaListCallBack});
}

void PvPLogic::getPVPReviaListCallBack(const Reply& reply) {
    // Nothing is awaited after a logout, and the reply must not open a meeting for the next account.
    if (!reply.okOrShowError() || m_awaited == Awaited::Nothing) return;
    handlePVPData(reply.msg());
    // The rivals are taken over even while another list is awaited, but the callback kept then
    // belongs to that list and must not be called. The slot is emptied before the call, so that a
    // request started inside it can store its own.
    if (m_awaited == Awaited::Rivals) std::exchange(m_onLoaded, {})();
}

void PvPLogic::loadScoreAward(const Loaded& onLoaded) {
    await(Awaited::ScoreAwards, onLoaded);
    GetCmd(eHttpServices::WinReward, "getWinRewarList")
        ->Submit("TAG_getWinRewarList", {this, &PvPLogic::onScoreAwards});
}

void PvPLogic::onScoreAwards(const Reply& reply) {
    if (!reply.okOrShowError() || m_awaited != Awaited::ScoreAwards) return;
    m_scoreAwards = stPVPRewardGoods::loadAll(reply.msg());
    m_onLoaded();
}

void PvPLogic::loadRankPlayer(const Loaded& onLoaded) {
    await(Awaited::Ranking, onLoaded);
    GetCmd(eHttpServices::Player, "getPlayersByPVPRankView")
        ->Submit("TAG_getPlayersByPVPRankView", {this, &PvPLogic::onRanking});
}

void PvPLogic::onRanking(const Reply& reply) {
    if (!reply.okOrShowError() || m_awaited != Awaited::Ranking) return;
    m_ranking = loadCarryingOver<stPVPRankPlayer>(reply.msg(), kMostRankRows, "PvP ranks");
    m_onLoaded();
}
