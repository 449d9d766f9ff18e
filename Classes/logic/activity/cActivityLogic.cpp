// The list of activities, their clock and pushes, and the score. The boss hunt is in cActivityLogicBoss.cpp.

#include "Classes/logic/activity/cActivityLogic.h"

#include "Classes/logic/activity/ActivityRequests.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/activity/cActivityPlayerBoss.h"
#include "Classes/model/activity/cActivityPlayerPVP.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "engine/core/Scheduler.h"

namespace {

using Request = ActivityRequest;

constexpr int kStateStarted = 1;
constexpr int kStateEnded = 2;

cActivityViewManager& pages() {
    return *cActivityViewManager::getInstance();
}

cMapLogic& map() {
    return *cMapLogic::GetInstance();
}

}  // namespace

cActivityLogic::cActivityLogic()
    : m_listRequest(
          [](const ReplyCallback& onReply) {
              // The player's id is read when a request goes out, not when this object is made, so
              // the list is asked for whoever is logged in by then.
              sendRequest(Request::List, {g_GetPlayerId()}, onReply);
              return true;
          },
          {this, &cActivityLogic::onActivityList}) {}
cActivityLogic::~cActivityLogic() = default;

void cActivityLogic::ClearData() {
    UnRegisterListen();
    // The player's state was built from a pointer to the activity, and m_current points into
    // m_activities, so both are let go before the map that owns the activities is emptied.
    m_player.reset();
    m_current = nullptr;
    m_waitingForInfo.clear();
    m_activities.clear();
    // The next account must not be shown this one's message or reward, nor carry on its chain.
    m_timedMessage.reset();
    m_killReward = {};
    // With None pending, RewardShowCallBack also ignores a reward popup left over from the
    // previous account.
    m_pendingReward = RewardKind::None;
    m_started = false;
}

// What is known

cActivity* cActivityLogic::GetActivity(int activityId) const {
    const auto found = m_activities.find(activityId);
    return found == m_activities.end() ? nullptr : found->second.get();
}

// Gives null for an unknown id and also for a plain activity, which AddActivity stores as a
// cActivity and not as a cActivityBig.
cActivityBig* cActivityLogic::GetScoredActivity(int activityId) const {
    return dynamic_cast<cActivityBig*>(GetActivity(activityId));
}

cActivityPlayerTower* cActivityLogic::towerState() const {
    return dynamic_cast<cActivityPlayerTower*>(m_player.get());
}

cActivityPlayerPVP* cActivityLogic::pvpState() const {
    return dynamic_cast<cActivityPlayerPVP*>(m_player.get());
}

bool cActivityLogic::IsActivityCanFight() const {
    return isRunning() && !map().IsMoving();
}

// An unlocked scene in section 2 passes; one in section 1, or none at all, does not. This holds
// back both the list request and the handling of pushes.
bool cActivityLogic::IsCanRequestActivity() const {
    const uint32_t unlocked = map().GetUnLockSceneID(false);
    return unlocked != mapId::kNone && MapIds::GetSectionId(unlocked) > 1;
}

// Only an activity with a map of its own can be entered this way: its mapId is compared with the
// section of the current scene, not with the scene's full id.
bool cActivityLogic::IsInActivityMap() const {
    return m_current && m_current->mapType == eActivityMapType::OwnMap &&
           MapIds::GetSectionId(map().currentScene()) == static_cast<uint32_t>(m_current->mapId);
}

bool cActivityLogic::IsActivityFriend(int playerId) const {
    return towerState() && towerState()->IsActivitFriend(playerId);
}

// A null activity counts as None. None and Plain have no player state, and ReceiveCurrentActivity
// stops when it gets null here.
std::unique_ptr<cActivityPlayerBase> cActivityLogic::CreateActivityPlayer(const cActivityBig* activity) {
    switch (activity ? activity->kind : eActivityKind::None) {
        case eActivityKind::BossHunt: return std::make_unique<cActivityPlayerBoss>(activity);
        case eActivityKind::GroupPvP: return std::make_unique<cActivityPlayerPVP>(activity);
        case eActivityKind::Tower: return std::make_unique<cActivityPlayerTower>(activity);
        default: return nullptr;
    }
}

// The list

void cActivityLogic::RequestCurrentActivity() {
    if (IsCanRequestActivity()) m_listRequest.ask();
}

void cActivityLogic::onActivityList(const Reply& reply) {
    if (reply.ok()) ReceiveCurrentActivity(reply.msg());
}

void cActivityLogic::ReceiveCurrentActivity(Json msg) {
    // A single object with activity id 0 describes no activity, and the current one is left as it
    // is.
    if (!msg.isArray() && msg["activityId"].integer() == 0) return;
    if (!msg.isArray()) AddActivity(msg);
    const Json candidate = msg.isArray() ? takeInList(msg) : msg;

    // The activity is looked up in the map, so m_current points at the stored object, even when an
    // earlier list brought it. It is null when AddActivity turned the candidate down.
    m_current = candidate.exists() ? GetScoredActivity(candidate["activityId"].integer()) : nullptr;
    if (!m_current) return;
    // An existing message is kept, so a second list does not cancel one that is still counting
    // down.
    if (!m_timedMessage) m_timedMessage.emplace();
    m_player = CreateActivityPlayer(m_current);
    if (!m_player) return;
    m_player->UpdateWithJson(candidate);

    engine::Scheduler::instance().schedule({this, &cActivityLogic::CheckTime}, 1);
    map().ActiveViewUpdate();
    // The flag was set by the start push. Taking and clearing it in one step keeps later lists
    // from announcing the same start again.
    if (std::exchange(m_started, false)) announceStart();
}

/// Adds the activities that are new, and gives the first that is not a plain one.
Json cActivityLogic::takeInList(Json list) {
    Json candidate;
    auto kind = eActivityKind::None;
    // Each activity is a page of the hub's activity list, and there are a few at a time.
    constexpr std::size_t kMostActivities = 20;
    for (const Json json : firstElements(list, kMostActivities, "activities")) {
        const int id = json["activityId"].integer();
        json.read("activityType", kind);
        // Given plain 3, tower 7 and boss hunt 9, all accepted, the map gains three activities and
        // 7 is the candidate. An id of 0 at this point ends the walk without a candidate.
        if (!candidate.exists() && kind != eActivityKind::Plain) {
            if (id == 0) break;
            candidate = json;
        }
        // A known one does not end the walk: login asks twice, and the second list would leave none current.
        if (!GetActivity(id) && !AddActivity(json)) break;
    }
    return candidate;
}

// False means either already known or refused, so takeInList checks GetActivity first to tell the
// two apart. A known activity is not updated from the new data.
bool cActivityLogic::AddActivity(Json json) {
    const int id = json["activityId"].integer();
    const auto kind = static_cast<eActivityKind>(json["activityType"].integer());
    if (GetActivity(id) || kind < eActivityKind::Plain || kind > eActivityKind::Tower) return false;

    std::unique_ptr<cActivity> activity =
        kind == eActivityKind::Plain ? std::make_unique<cActivity>() : std::make_unique<cActivityBig>();
    // The activity enters the map only after its data was accepted, so a failed read leaves no
    // entry behind.
    if (!activity->UpdateWithJson(json)) return false;
    m_activities[id] = std::move(activity);
    return true;
}

void cActivityLogic::announceStart() {
    // The started flag is already cleared here, so a start that arrives while the player is
    // outside a base scene is not announced afterwards.
    if (!isRunning() || !MapIds::isBaseScene(map().currentScene())) return;
    pages().AskToActivityMap(m_current->description);
    RequestActivityScoreReward(m_current->activityId);
    pages().UpdateActivityNode(eActivitySlot::InfoBar);
}

// For a known activity the callback runs before this returns. Otherwise it waits in
// m_waitingForInfo under the activity's id until onActivity has stored the reply.
bool cActivityLogic::RequestActivityInfo(int activityId, const InfoCallback& onKnown) {
    if (GetActivity(activityId)) {
        onKnown(activityId);
        return true;
    }
    m_waitingForInfo.try_emplace(activityId, onKnown);
    sendRequest(Request::Activity, {g_GetPlayerId(), activityId}, {this, &cActivityLogic::onActivity});
    return true;
}

void cActivityLogic::onActivity(const Reply& reply) {
    if (!reply.ok()) return;
    AddActivity(reply.msg());
    const int id = reply.msg()["activityId"].integer();
    // The callback is taken out of the map before it runs, so it may itself ask for more
    // activities. It runs only if the activity is really stored by now.
    if (const auto waiting = m_waitingForInfo.extract(id); waiting && GetActivity(id)) waiting.mapped()(id);
}

// Pushes and the clock

void cActivityLogic::RegisterListen() {
    for (const uint32_t id : {pushId::kActivityMessage, pushId::kActivityState, pushId::kBossFound}) {
        KxServiceWrapper::getInstance()->registerCallback(id, {this, &cActivityLogic::OnSocketListen});
    }
}

void cActivityLogic::UnRegisterListen() {
    if (auto* channel = KxServiceWrapper::getInstance()) channel->unregisterAllForTarget(this);
}

void cActivityLogic::OnSocketListen(const KxProtocol& message) {
    if (!IsCanRequestActivity()) return;
    if (message.id == pushId::kActivityState) onActivityState(message.body.root());
    if (message.id == pushId::kActivityMessage) onTimedMessage(message.body.root());
    if (message.id == pushId::kBossFound && bossState()) {
        // The new boss is counted until a reply lists it.
        bossState()->bossCount = bossState()->rowCount() + 1;
        map().ActiveViewUpdate();
    }
}

// An end takes effect at once. A start only sets the flag and asks for the list, since the
// announcement needs the activity's data and so waits for ReceiveCurrentActivity.
void cActivityLogic::onActivityState(Json state) {
    const int newState = state["activityState"].integer();
    if (newState == kStateEnded) DealWithActivityOver(true);
    if (newState != kStateStarted) return;
    m_started = true;
    RequestCurrentActivity();
}

void cActivityLogic::onTimedMessage(Json json) {
    using TimeType = stActivityTimeMessage::TimeType;
    if (!m_timedMessage || !m_current) return;
    stActivityTimeMessage& timed = *m_timedMessage;
    json.read("timeType", timed.timeType);
    json.read("time", timed.time);
    json.read("message", timed.message);
    // A relative 60 that arrives at server time 1000 becomes 1060, so CheckTime can compare both
    // types with the server's clock. A time that is not in the future leaves the message inactive.
    if (timed.timeType == TimeType::Relative) timed.time += g_GetServerTime();
    timed.active = (timed.timeType == TimeType::Relative || timed.timeType == TimeType::Absolute) &&
                   timed.time > g_GetServerTime();
}

void cActivityLogic::CheckTime(float seconds) {
    // Ending the activity resets both m_player and m_timedMessage, which is why each is tested
    // again below.
    if (isRunning() && m_current->endTime < g_GetServerTime()) DealWithActivityOver(true);
    if (m_player) m_player->CheckTime(seconds);
    if (m_timedMessage && m_timedMessage->active && m_timedMessage->time <= g_GetServerTime()) {
        m_timedMessage->active = false;
        // CheckMapTimeRift plays its effect once and then waits for this flag to be cleared, so
        // the effect can appear again after the message has run out.
        if (m_player && currentKind() == eActivityKind::Tower) m_player->timeRiftShown = false;
    }
}

// m_current stays set with the status Over, so that DealWithFightOver can still recognise an
// activity that ended during a fight. The result is false only when there was no activity to end.
bool cActivityLogic::DealWithActivityOver(bool mapSceneOnly) {
    if (!m_current) return false;
    m_current->status = eActivityStatus::Over;
    m_player.reset();
    m_timedMessage.reset();
    pages().ShowActivityOver(mapSceneOnly);
    return true;
}

// Awards and ranks

void cActivityLogic::RequestActivityScoreReward(int activityId) {
    const cActivityBig* activity = GetScoredActivity(activityId);
    // Awards that are already loaded are not fetched again. The activity's id is sent as the
    // subject too, because onScoreAwards must find the right activity even if the current one has
    // changed.
    if (!activity || activity->scoreAwardsLoaded) return;
    sendRequest(Request::ScoreAwards, {activityId}, {this, &cActivityLogic::onScoreAwards}, activityId);
}

void cActivityLogic::onScoreAwards(const Reply& reply) {
    cActivityBig* activity = GetScoredActivity(subjectOf(reply));
    if (!reply.ok() || !activity) return;
    activity->UpdateScoreAwardWithJson(reply.msg());
    pages().UpdateActivityNode(eActivitySlot::InfoBar);
    pages().UpdateActivityNode(eActivitySlot::ScoreReward);
}

void cActivityLogic::RefleshActivityRank(int activityId) {
    sendRequest(Request::TopRanks, {activityId}, {this, &cActivityLogic::onRanks}, activityId);
}

void cActivityLogic::RefleshMyActivityRank(int activityId) {
    if (g_GetPlayerId() == 0) return;
    sendRequest(Request::MyRanks, {g_GetPlayerId(), activityId}, {this, &cActivityLogic::onRanks}, activityId);
}

// Answers both rank requests: the tag's kind tells the player's own ranks from the top ones, and
// its subject names the activity. The pages are refreshed after a refusal as well.
void cActivityLogic::onRanks(const Reply& reply) {
    cActivityBig* activity = GetScoredActivity(subjectOf(reply));
    const bool mine = static_cast<Request>(reply.route().kind) == Request::MyRanks;
    if (reply.ok() && activity) activity->UpdateRankPlayerWithJson(reply.msg(), mine);
    pages().UpdateActivityNode(eActivitySlot::Rank);
    pages().UpdateActivityNode(eActivitySlot::InfoBar);
}

// The data pages

void cActivityLogic::RequestActivityData() {
    const eActivityKind kind = currentKind();
    if (kind == eActivityKind::GroupPvP) RequestPVPGroup();
    if (kind == eActivityKind::BossHunt) RequestBossList();
    if (kind == eActivityKind::BossHunt || kind == eActivityKind::Tower) RequestActivityFriend();
}

void cActivityLogic::RequestActivityFriend() {
    if (!m_current) return;
    sendRequest(Request::Friends, {g_GetPlayerId(), m_current->activityId}, {this, &cActivityLogic::onFriends});
}

void cActivityLogic::onFriends(const Reply& reply) {
    if (reply.ok() && towerState()) towerState()->UpdateMapFriendWithJson(reply.msg());
    pages().UpdateActivityNode(eActivitySlot::Data);
}

void cActivityLogic::RequestGetShareScore() {
    if (!m_current || !towerState()) return;
    sendRequest(Request::ShareScore, {g_GetPlayerId(), m_current->activityId}, {this, &cActivityLogic::onShareScore});
}

void cActivityLogic::onShareScore(const Reply& reply) {
    const int received = reply.msg()["receive"].integer();
    if (!reply.ok() || !towerState() || received == 0) return;
    // A reply without a score keeps the value already held.
    towerState()->UpdateShareScore(reply.msg()["score"].integer(towerState()->shareScore));
    // RewardShowCallBack acts only on the pending kind, so this is set before the popup is shown.
    m_pendingReward = RewardKind::ShareScore;
    pages().ShowGetShareScore(received);
    pages().UpdateActivityNode(eActivitySlot::Data);
}

void cActivityLogic::RequestPVPGroup() {
    if (m_current && pvpState()) sendRequest(Request::Group, {g_GetPlayerId()}, {this, &cActivityLogic::onGroup});
}

void cActivityLogic::onGroup(const Reply& reply) {
    if (reply.ok() && pvpState()) pvpState()->UpdateGrouperWithJson(reply.msg());
    pages().UpdateActivityNode(eActivitySlot::Data);
}

// Before and after a fight

bool cActivityLogic::DealWithEnterActivityMap() {
    if (currentKind() == eActivityKind::BossHunt && IsInActivityMap()) RequestBossList();
    return m_current != nullptr;
}

bool cActivityLogic::CheckMapTimeRift(Json battle) {
    const bool isRift = battle["activity"].integer() == static_cast<int>(eActivityKind::Tower);
    // The battle must name the tower's number, and the flag lets the effect through only once
    // until CheckTime clears it.
    if (!isRift || currentKind() != eActivityKind::Tower || !towerState() || m_player->timeRiftShown) return false;
    m_player->timeRiftShown = true;
    pages().PlayYouMingEffect(battle["isFriend"].integer() > 0);
    return true;
}

// After a fight in a running activity this starts a chain: the fight's reward, then the player's
// score, then the score award, and last ActivityScoreArrivalOver. Each reward shown calls
// RewardShowCallBack, which takes the next step. If the activity ended meanwhile, only the closing
// notice is shown, and only on the activity's own map.
void cActivityLogic::DealWithFightOver(int) {
    if (!m_current) return;
    if (m_current->status == eActivityStatus::Over) {
        if (IsInActivityMap()) DealWithActivityOver(false);
    } else if (IsInActivityMap() || IsActivityPVPValid()) {
        sendRequest(Request::FightScore, {g_GetPlayerId(), m_current->activityId},
                    {this, &cActivityLogic::onFightScore});
    }
}

void cActivityLogic::onFightScore(const Reply& reply) {
    if (!reply.ok() || !reply.msg().isObject()) return;
    const Json reward = reply.msg()["reward"];
    // A null reward goes straight to the end of the chain, without asking for the player's score.
    if (reward.isNull()) return ActivityScoreArrivalOver();
    if (currentKind() == eActivityKind::Tower) ShowReward(reward, RewardKind::TowerFight);
    if (currentKind() == eActivityKind::GroupPvP) ShowReward(reward, RewardKind::PvPFight);
    if (currentKind() == eActivityKind::BossHunt) ShowReward(reward, RewardKind::BossFight);
}

void cActivityLogic::RequestPlayerScore() {
    if (!m_current) return;
    sendRequest(Request::PlayerScore, {g_GetPlayerId(), m_current->activityId}, {this, &cActivityLogic::onPlayerScore});
}

void cActivityLogic::onPlayerScore(const Reply& reply) {
    const Json msg = reply.msg();
    if (!reply.ok() || !m_current || !msg.isObject()) return;
    // The present rank and score serve as fallbacks, so a reply that lacks one of them does not
    // reset it.
    m_current->SetPlayerRanking(msg["playerRank"].integer(m_current->playerRank));
    m_current->SetPlayerScore(msg["playerScore"].integer(m_current->playerScore));
    pages().UpdateActivityNode(eActivitySlot::InfoBar);
    if (msg["reward"].isNull()) return ActivityScoreArrivalOver();
    ShowReward(msg["reward"], RewardKind::ScoreAward);
}

void cActivityLogic::ShowReward(Json reward, RewardKind kind) {
    // The kind is recorded before the reward is played, because the follow-up compares against it
    // and may run within this same call.
    m_pendingReward = kind;
    const engine::Callback<> followUp{this, [this, kind] { RewardShowCallBack(kind); }};
    // With nothing to show no popup calls the chain on, and the score and the boss rewards would stop there.
    if (!map().PlayActiveRewardData(reward, true, followUp)) followUp();
}

void cActivityLogic::RewardShowCallBack(RewardKind kind) {
    // Clearing the pending kind makes a second call for the same popup do nothing. None would
    // match a cleared state, so it is excluded again below, together with BossKill, which does not
    // lead on to the score.
    if (kind != m_pendingReward) return;
    m_pendingReward = RewardKind::None;
    // The score award is the last reward in the chain; asking for the score again here could bring
    // the same step round once more.
    if (kind == RewardKind::ScoreAward) {
        ActivityScoreArrivalOver();
    } else if (kind != RewardKind::BossKill && kind != RewardKind::None) {
        RequestPlayerScore();
    }
}

// The group fight shows its result only now, after the rewards, and the boss hunt goes on to its
// own ending. A tower fight needs no further step.
void cActivityLogic::ActivityScoreArrivalOver() {
    if (currentKind() == eActivityKind::GroupPvP) pages().ShowPVPResult();
    if (currentKind() == eActivityKind::BossHunt && bossState()) finishBossFight();
}
