/*
 * Holds the login state and lets it decide what timers, pushes and replies may do. Each push
 * connection registers the push handlers and starts the clock, heartbeat and stamina timers; the
 * handlers write into GameData and then refresh the hub if there is one. A logout is put off to
 * the scheduler, then swaps the scene, closes the socket and clears the features before GameData
 * goes. The network check does not depend on the socket and runs from construction.
 */
#include "Classes/app/MainLogic.h"

#include <algorithm>
#include <climits>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Classes/app/Features.h"
#include "Classes/app/cClientConfig.h"
#include "Classes/app/cLoginInfoRequest.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/reward/PendingRewards.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/SysMessage.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cLoadingLayer.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/hub/MainBottomPage.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/login/HelloWorld.h"
#include "Classes/view/scene/cMainScene.h"
#include "Classes/view/social/cPlayerInfoNode.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "tavixsupport/http/WWHttp.h"
#include "tavixsupport/ui/control/KxTweenText.h"
#include "tavixsupport/ui/effect/cAnimationPackLoader.h"
#include "tavixsupport/ui/effect/iMagicEffectManager.h"

namespace {

constexpr float kNetworkCheckInterval = 1;
constexpr float kClockInterval = 1;
constexpr float kHeartbeatInterval = 30;
constexpr float kStaminaInterval = 60;
constexpr float kTexturePurgeDelay = 3;
constexpr float kMainSceneFade = 1;

// The first heartbeat goes out on connecting and the second 30 seconds later, so with no answer at
// all the third, at 60 seconds, reconnects instead of sending.
constexpr int kMostUnansweredHeartbeats = 2;
constexpr int kHeartbeatType = 1;
constexpr int kAboveLoadingOverlay = cLoadingLayer::kZOrder + 1;
constexpr unsigned kSocket = KxServiceWrapper::kGameSocket;
// Both the test for a standing box and the call that shows it use this name; they must agree, or
// the sum of exchanges would never add up.
constexpr char kExchangeBox[] = "exchangeMoney_num";
constexpr char kUsedElsewhereBox[] = "accountUsedElsewhere";

engine::Scheduler& scheduler() {
    return engine::Scheduler::instance();
}

KxServiceWrapper& pushChannel() {
    return *KxServiceWrapper::getInstance();
}

}  // namespace

// Giving up in the watchdog's question leads to LogOut. The check starts here and not with the
// push timers, so that requests made before any socket exists are watched too.
MainLogic::MainLogic() : NetworkWatchdog({this, &MainLogic::LogOut}) {
    scheduler().schedule({this, &MainLogic::checkNetwork}, kNetworkCheckInterval);
}

MainLogic::~MainLogic() {
    g_DeleteLoadingNode();
}

// Scenes

bool MainLogic::ShowMainSence(bool logoutWhenGuideRefuses) {
    if (g_GetPlayerId() == 0) return false;
    // Without the hero card the login information has not been loaded. This call then only asks
    // for it and returns true with the old scene still running; a later call has to make the
    // switch.
    if (!g_GetHeroCard()) {
        GetLoginInfoFromServer();
        features::onLoginInfoRequested();
        return true;
    }
    if (!cNewbieGuideLogic::IsCanToMainScene()) {
        // LogOut merely schedules the logout, so the caller gets its false before anything is torn
        // down.
        if (logoutWhenGuideRefuses) LogOut();
        return false;
    }
    cMainScene* scene = cMainScene::create();
    if (scene) engine::Director::instance().replaceScene(scene, kMainSceneFade);
    return scene != nullptr;
}

// The stack is popped down to one scene before that one is replaced: of three scenes two are
// popped and the third gives way, which leaves the login scene alone.
void MainLogic::ShowLoginSence() {
    auto& director = engine::Director::instance();
    while (director.sceneCount() > 1) director.popScene();
    cClientConfig::getInstance()->StopBackGroundMusic();
    director.replaceScene(HelloWorld::scene());
}

void MainLogic::ActiveClearUnusedRes() {
    // Each call starts the delay again, so that the clear follows the last of the scenes that have left.
    const engine::TimerCallback clear{this, &MainLogic::clearUnusedTextures};
    scheduler().unschedule(clear);
    scheduler().scheduleOnce(clear, kTexturePurgeDelay);
}

void MainLogic::clearUnusedTextures() {
    // Effects' sprite sheets hold their textures for as long as their packs are loaded.
    if (cAnimationPackLoader* packs = cAnimationPackLoader::getInstance()) packs->freeUnusedAnimations();
    engine::TextureCache::instance().removeUnused();
#ifdef __GLIBC__
    // A software renderer keeps the textures' pixels in the heap, whose pages the allocator would otherwise keep.
    malloc_trim(0);
#endif
}

// Coming and going

void MainLogic::GetLoginInfoFromServer() {
    engine::make<cLoginInfoRequest>()->send();
}

// Deferred because the logout replaces the scene and releases GameData, which the box, reply or
// timer that asked for it may still be using.
void MainLogic::LogOut() {
    scheduler().scheduleOnce({this, &MainLogic::onLogout});
}

void MainLogic::LogOutSaying(const std::string& reason) {
    m_logoutReason = reason;
    LogOut();
}

void MainLogic::onLogout() {
    // The queue is emptied and the reason taken even when nobody is logged in; otherwise an old
    // reason could turn up at a later logout. The test that follows also makes a second logout
    // request harmless once the first has run.
    Singleton<WWHttp>::getInstance()->ClearData();
    const std::string reason = std::exchange(m_logoutReason, {});
    if (!m_loggedIn) return;

    // Lowered before the teardown, so that handlers which test it do nothing while their data is
    // being taken away.
    m_loggedIn = false;
    ShowLoginSence();
    // A box on the scene that is leaving would go with it.
    if (cMessageBoxTip* box = reason.empty() ? nullptr : cMessageBoxTip::create()) {
        box->SetInfo(reason);
        engine::Director::instance().topScene()->addChild(box, cMessageBoxTip::kZOrder);
    }
    disconnect();
    features::onLogout();
    GetMagicEffectManager()->RemoveAll();
    clearUnusedTextures();
    // Has to stay between the two feature calls: onLogout may still use the game data, and
    // afterLogout expects it gone.
    GameData::releaseInstance();
    features::afterLogout();
    m_playerPage.reset();
    m_staminaOnTheWire.reset();
}

void MainLogic::AppToBackground() {
    if (!m_loggedIn) return;
    cClientConfig::getInstance()->AppToBackground();
    pushChannel().CloseSokcetService(kSocket);
    // Otherwise two beats left unanswered before the pause would make the first one after it
    // reconnect.
    m_unansweredHeartbeats = 0;
}

void MainLogic::AppToForeground() {
    if (m_loggedIn) pushChannel().ConnectService(kSocket);
}

void MainLogic::BeginGetServerTime() {
    pushChannel().registerCallback(pushId::kServerTime, {this, &MainLogic::onServerTime});
    pushChannel().registerCallback(pushId::kAccountUsedElsewhere, {this, &MainLogic::onAccountUsedElsewhere});
    pushChannel().registerCallback(pushId::kMoneyExchanged, {this, &MainLogic::onMoneyExchanged});
    pushChannel().registerCallback(pushId::kBroadcast, {this, &MainLogic::onBroadcast});
    features::onPushConnected(m_loggedIn);

    scheduler().schedule({this, &MainLogic::tickServerClock}, kClockInterval);
    scheduler().schedule({this, &MainLogic::sendHeartbeat}, kHeartbeatInterval);
    scheduler().schedule({this, &MainLogic::refreshStamina}, kStaminaInterval);
    // The clock stands still until this connection's first time push, rather than counting on from
    // a time that may be long out of date.
    m_clockRuns = false;
    m_unansweredHeartbeats = 0;
    // Must follow the reset of the count, which this call raises to 1. Sending now also saves
    // waiting 30 seconds for the timer's first beat.
    sendHeartbeat();
}

// Stops just what BeginGetServerTime has scheduled. The network check goes on, and the push
// callbacks stay registered.
void MainLogic::disconnect() {
    scheduler().unschedule({this, &MainLogic::tickServerClock});
    scheduler().unschedule({this, &MainLogic::sendHeartbeat});
    scheduler().unschedule({this, &MainLogic::refreshStamina});
    pushChannel().CloseSokcetService(kSocket);
}

// Timers

void MainLogic::checkNetwork() {
    NetworkWatchdog::tick();
    if (!m_loggedIn || !m_hub) return;
    // The flag is cleared only when a hub is there to act on it, so a request made without one
    // waits for the next hub.
    if (std::exchange(rebuildBottomBar, false)) m_hub->replaceBottomBar(MainBottomPage::kNone);
    m_hub->UpdateMoreTip();
}

void MainLogic::tickServerClock() {
    checkNetwork();
    // Carries the time on between pushes: after a push of 1000, five ticks give 1005, and the next
    // push corrects any drift.
    if (m_clockRuns) ++GameData::getInstance()->serverTime;
}

void MainLogic::sendHeartbeat() {
    if (!m_loggedIn) return;
    if (m_unansweredHeartbeats >= kMostUnansweredHeartbeats) {
        engine::log("socket reconnect");
        // The count is left as it is, so each further beat tries again until a connection resets
        // it in BeginGetServerTime.
        return pushChannel().ReConnectService(kSocket);
    }
    ++m_unansweredHeartbeats;
    JsonDocument body = JsonDocument::object();
    body.set("type", kHeartbeatType).set("playerId", g_GetPlayerId());
    pushChannel().SendData({pushId::kHeartbeat, std::move(body)});
}

void MainLogic::refreshStamina() {
    // Has to live until the request is submitted: it marks the request as the game's own, which
    // the watchdog neither blocks the screen for nor asks about.
    const WWHttp::QuietRequests quiet;
    if (m_loggedIn) loadPlayerStaminaAndEnergy(g_GetPlayerId());
}

// Pushes

void MainLogic::onServerTime(const KxProtocol& push) {
    push.body.root().read("time", GameData::getInstance()->serverTime);
    m_clockRuns = true;
    // The server's time push counts as the answer to all heartbeats sent so far.
    m_unansweredHeartbeats = 0;
}

void MainLogic::onAccountUsedElsewhere(const KxProtocol& push) {
    if (!m_loggedIn) return;
    if (auto* box =
            cMessageBoxTip::showAs(kUsedElsewhereBox, push.body["msg"].text(), {this, &MainLogic::PlayerAcountUseOk})) {
        // A request may be pending at this moment, and its loading overlay would otherwise cover
        // the box.
        box->setZOrder(kAboveLoadingOverlay);
    }
    // Done at once, without waiting for the player's OK, so that no later heartbeat reconnects.
    disconnect();
}

void MainLogic::onMoneyExchanged(const KxProtocol& push) {
    if (!m_loggedIn) return;
    const Json msg = push.body["msg"];
    // The push carries the new total, which replaces the old one; `addMoney` serves only the box.
    g_GetPlayerData()->money = msg["money"].integer();
    if (m_hub) m_hub->infoOtherShow();
    // While the box of an earlier exchange stands, it tells the sum, so that a burst leaves one box to answer.
    const int added = msg["addMoney"].integer();
    // With a box standing at 100, another 50 makes it 150; once that box has been closed, the same
    // push shows 50. The sum is formed in 64 bits and then clamped, so it stops at the limits of
    // int instead of overflowing.
    const int64_t shown = cMessageBoxTip::standing(kExchangeBox) ? int64_t{m_exchangedMoneyShown} + added : added;
    m_exchangedMoneyShown = static_cast<int>(std::clamp<int64_t>(shown, INT_MIN, INT_MAX));
    cMessageBoxTip::showAs(kExchangeBox, g_Text("exchangeMoney_num", m_exchangedMoneyShown));
}

void MainLogic::onBroadcast(const KxProtocol& push) {
    if (!m_loggedIn) return;
    auto& waiting = GameData::getInstance()->sysMessageList;
    // A null list means that nothing is waiting. Without a hub the messages gather in the list,
    // and later pushes only add to it until sysMessageNextPlay is called.
    const bool wasIdle = !waiting;
    if (wasIdle) waiting = std::make_shared<SysMessageList>();
    waiting->addData(push.body.root());
    if (wasIdle && m_hub) sysMessageNextPlay();
}

void MainLogic::sysMessageNextPlay() {
    auto& waiting = GameData::getInstance()->sysMessageList;
    if (!waiting) return;
    if (!waiting->messages.empty()) {
        // A reference into the list, so the entry may be popped only after the hub has been given
        // its fields.
        const SysMessage& next = waiting->messages.back();
        if (m_hub) m_hub->sysMessageInit(next.type, next.context, next.speed);
        waiting->messages.pop_back();
    }
    if (waiting->messages.empty()) waiting.reset();
}

// Requests

void MainLogic::loadPlayerStaminaAndEnergy(int playerId) {
    // One stamina request at a time: as long as the callback of an earlier one exists, a new call
    // does nothing.
    if (!m_staminaOnTheWire.expired()) return;
    // The callback holds it: a request that the queue drops, failed or at logout, is awaited no longer.
    const auto token = std::make_shared<const char>();
    const bool sent =
        GetCmd(eHttpServices::Player, "getPlayerStaminaAndEnergy")
            ->AddParam(playerId)
            ->Submit("TAG_getPlayerStaminaAndEnergy", {this, [this, token](const Reply& reply) { onStamina(reply); }});
    if (sent) m_staminaOnTheWire = token;
}

void MainLogic::onStamina(const Reply& reply) {
    // The running callback still holds the token, so without this reset a request made from here
    // on would count as a duplicate.
    m_staminaOnTheWire.reset();
    if (!reply.okOrShowError()) return;
    reply.msg().read("stamina", g_GetPlayerData()->stamina);
    reply.msg().read("energy", g_GetPlayerData()->energy);
    if (m_hub) m_hub->informationShow();
}

bool MainLogic::SendPlayerSay(const std::string& text) {
    return GetPlayerCmd(eHttpServices::PlayerMessage, "updatePlayerSay")
        ->AddParam(text)
        ->Submit(ComposeTag(eHttpServices::PlayerMessage, 0, text), {this, &MainLogic::onPlayerSay});
}

void MainLogic::onPlayerSay(const Reply& reply) {
    // Any reply on this channel ends the wait for stamina, as the two requests share their completion.
    m_staminaOnTheWire.reset();
    if (!reply.okOrShowError() || !reply.msg().isObject()) return;
    // Taken from the reply and not from the text that was sent, so the page shows what the server
    // returned.
    g_GetPlayerData()->say = reply.msg()["content"].text();
    if (const std::string status = reply.msg()["status"].text(); !status.empty()) KxTweenText::show(status);
    if (m_playerPage) m_playerPage->UpdateSay();
    // Reached only after a good reply; following a failed one the page stays held, and a later
    // success can still refresh it.
    m_playerPage.reset();
}

void MainLogic::payFirstPresent() {
    if (!m_loggedIn) return;
    g_RequestPendingRewards(RewardOccasion::Payment, {this, &MainLogic::DealWithpayFirstPresent});
}

void MainLogic::DealWithpayFirstPresent(const Reply& reply) {
    // An empty answer must not replace the presents that an earlier one is showing.
    if (!reply.okOrShowError() || !m_hub || reply.msg().isNull()) return;
    // On the running scene, not in the hub: a payment is made on the recharge page, which the scene holds over the hub.
    cRewardLogic::GetInstance()->UpdateRewardData(reply.msg());
}

int MainLogic::GetMoreTipNum() const {
    return features::pendingCount();
}

void MainLogic_LogOut() {
    if (MainLogic* logic = MainLogic::getInstance()) logic->LogOut();
}
