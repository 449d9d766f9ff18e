/*
 * Keeps the player's garden state and the page that shows it. A request goes out through `submit`,
 * after a local check where it has one; its Deal method writes the reply into `m_state` and
 * redraws the page if there is one. `update` drives what happens without the player: it counts the
 * cool-down, and asks for news when `newPeachTime` is reached or a fight has ended. Local prices
 * serve the checks and the texts, while the amounts taken from gold, money and backpack are those
 * that the reply names. Slots come only with the answer to `RequestPlayerPeach`.
 */
#include "Classes/logic/garden/cPeachGardenLogic.h"

#include "Classes/logic/PlayerReply.h"
#include "Classes/logic/cards/CardForms.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/model/activity/ActivityRecords.h"
#include "Classes/net/RoutingTag.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/battle/ReportLayer.h"
#include "Classes/view/garden/cPeachGardenNode.h"
#include "Classes/view/hub/LevelGate.h"
#include "Classes/view/scene/cMainScene.h"
#include "common/text/StringUtils.h"
#include "engine/core/Immortal.h"
#include "tavixsupport/ui/control/KxTweenText.h"

namespace {

constexpr int kPageZOrder = 2;
/// Below this the cool-down is over.
constexpr double kCoolDownEnd = 0.000001;

iHttpCmd* gardenCmd(std::string_view method) {
    return GetPlayerCmd(eHttpServices::PlayerPeach, method);
}

}  // namespace

cPeachGardenLogic* cPeachGardenLogic::GetInstance() {
    return &engine::renewable<cPeachGardenLogic>();
}

cPeachGardenLogic::cPeachGardenLogic() = default;
cPeachGardenLogic::~cPeachGardenLogic() = default;

void cPeachGardenLogic::ClearData() {
    m_state = {};
    ClearView();
}

bool cPeachGardenLogic::ClearView() {
    m_page.reset();
    return true;
}

bool cPeachGardenLogic::ClearUselessView() {
    dropIfDetached(m_page);
    return true;
}

cPeachGardenNode* cPeachGardenLogic::GetPeachGardenNode() {
    // A page that is no longer of use is let go first, so that the test below builds a new one in
    // its place.
    ClearUselessView();
    if (!m_page) {
        m_page = cPeachGardenNode::Create();
        g_AddToRunningScene(m_page, kPageZOrder);
    }
    return m_page;
}

void cPeachGardenLogic::update(float seconds) {
    cBaseLogic::update(seconds);
    // Without a player nothing is counted down and nothing is sent.
    if (g_GetPlayerId() == 0) return;

    if (m_state.coolDown > kCoolDownEnd) countDown(seconds);
    if (m_state.newPeachTime != 0 && g_GetCurTime() >= m_state.newPeachTime) {
        // Cleared before the request, or each later tick would send another. Only
        // `DealPlayerPeach` sets a time again.
        m_state.newPeachTime = 0;
        RequestUpdatePeachInfo();
    }
    // The flag outlasts the ticks spent in other scenes, and is cleared before the request so that
    // one fight is asked for once.
    if (m_state.fightEnded && cMainScene::isOnScreen()) {
        m_state.fightEnded = false;
        RequestPeachBattleResult();
    }
}

void cPeachGardenLogic::countDown(float seconds) {
    m_state.coolDown -= seconds;
    if (m_state.coolDown <= kCoolDownEnd) m_state.coolDown = 0;
    // `GetSecondCD` drops the fraction, so with 0.9 seconds left this is already true, and the
    // count is filled on the ticks of that last second.
    const bool ripe = GetSecondCD() == 0;
    if (ripe) m_state.peachCount = m_state.peachMax;
    if (!m_page) return;
    m_page->UpdateCDNum();
    if (ripe) m_page->UpdatePeachCountInfo();
}

// Slots, ways and prices

const strAttendantInfo* cPeachGardenLogic::GetAttendantInfo(int slot) const {
    return recordAt(m_state.attendants, slot);
}

bool cPeachGardenLogic::ModifyAttendantCardId(int slot, int playerCardId) {
    strAttendantInfo* attendant = recordAt(m_state.attendants, slot);
    if (!attendant || attendant->locked) return false;
    // The choice is only noted here. The server learns of it with the next `RequestPeachHook`,
    // which collects the cards of the slots.
    attendant->playerCardId = playerCardId;
    return true;
}

const strPeachHookExspend* cPeachGardenLogic::GetPeachHookExspend(int way) const {
    return recordAt(m_state.ways, way);
}

// Gives no price for an unknown slot or way, or when less than a whole second of cool-down is
// left. The index plays no part in clearing the cool-down.
std::optional<strExspendPrice> cPeachGardenLogic::GetExspendRequire(eExspendType type, int index) const {
    if (type == eExspendType::UnlockSlot && GetAttendantInfo(index)) return GetAttendantInfo(index)->price;
    if (type == eExspendType::Training && GetPeachHookExspend(index)) return GetPeachHookExspend(index)->price;
    if (type != eExspendType::ClearCoolDown || GetSecondCD() == 0) return std::nullopt;

    const int64_t unit = m_state.secondsPerMoney;
    // Rounds up, so that a part of a unit costs a whole one: 125 seconds at 60 per money give (125
    // + 59) / 60 = 3. A unit of 0, as before the first answer, must not be divided by.
    const int64_t forTime = unit > 0 ? (GetSecondCD() + unit - 1) / unit : 0;
    // With an index of 5 and a hook count of 2 this is 2. If the text table's factor were 10, that
    // would add 20 to the 3 for the time, 23 in all. The wide type keeps the arithmetic from
    // overflowing an int.
    const int64_t repeats = int64_t{m_state.peachIndex} - m_state.hookCount - 1;
    strExspendPrice price;
    addAmount(price.money, forTime + repeats * nsCommon::StringToInt(g_Text("peach_cdacc_exspend_mul")));
    return price;
}

eExspendRequire cPeachGardenLogic::GetExspendRequireType(eExspendType type, int index) const {
    const auto price = GetExspendRequire(type, index);
    // No price counts as nothing missing, so callers must refuse an unknown slot or way themselves
    // before they ask.
    return price ? gardenPrice::shortfall(*price) : eExspendRequire::All;
}

std::string cPeachGardenLogic::GetExspendDecribe(eExspendDecribe kind, eExspendRequire part, eExspendType type,
                                                 int index) const {
    const auto price = GetExspendRequire(type, index);
    return price ? gardenPrice::describe(*price, kind, part, type) : std::string();
}

// Writes `message` only when it refuses; otherwise the caller's text stays as it was.
bool cPeachGardenLogic::canPay(eExspendType type, int index, std::string& message) const {
    const eExspendRequire missing = GetExspendRequireType(type, index);
    if (missing == eExspendRequire::All) return true;
    message = GetExspendDecribe(eExspendDecribe::Shortfall, missing, type, index);
    return false;
}

// Requests

bool cPeachGardenLogic::submit(iHttpCmd* command, Kind kind, engine::Callback<Json> onPayload,
                               const std::string& param) {
    // The exchange of pieces is the one kind whose command goes to the backpack service, and the
    // tag has to name the same service as the command.
    const eHttpServices service =
        kind == Kind::PieceExchange ? eHttpServices::PlayerBackpack : eHttpServices::PlayerPeach;
    return command->Submit(ComposeTag(service, kind, param), g_ForThisPlayer(onPayload));
}

bool cPeachGardenLogic::RequestPlayerPeach() {
    // Drops a fight's outcome that is still to be asked for, even if the level check below then
    // refuses.
    m_state.fightEnded = false;
    if (g_GetHeroLevel() < openingLevel::kPeachGarden) return false;
    // The page is made before the answer comes, so that `DealPlayerPeach` finds one to fill.
    GetPeachGardenNode();
    return submit(gardenCmd("getPlayerPeach"), Kind::PlayerPeach, {this, &cPeachGardenLogic::DealPlayerPeach});
}

bool cPeachGardenLogic::RequestPeachHook(int way, std::string& message) {
    // An unknown way is refused without a text. This has to come before `canPay`, which would let
    // a missing price pass.
    if (!GetPeachHookExspend(way)) return false;
    if (m_state.peachCount == 0) {
        message = g_Text("peach_limit_count");
        return false;
    }
    if (!canPay(eExspendType::Training, way, message)) return false;

    std::string cards;
    for (const strAttendantInfo& attendant : m_state.attendants) {
        // Empty slots leave no gap: cards 11 and 13 with an empty slot between them give "11;13".
        if (attendant.playerCardId == strAttendantInfo::kNoCard) continue;
        cards += (cards.empty() ? "" : ";") + std::to_string(attendant.playerCardId);
    }
    if (cards.empty()) {
        message = g_Text("peach_hook_attendant_empty");
        return false;
    }
    return submit(gardenCmd("peachHook")->AddParam(cards)->AddParam(way), Kind::Hook,
                  {this, &cPeachGardenLogic::DealPeachHookResult}, std::to_string(way));
}

bool cPeachGardenLogic::RequestPeachHookAcc(std::string& message) {
    return canPay(eExspendType::ClearCoolDown, 0, message) &&
           submit(gardenCmd("peachHookAccelerate"), Kind::Accelerate, {this, &cPeachGardenLogic::DealPeachHookAcc});
}

bool cPeachGardenLogic::RequestPeachAttendantUnLock(int slot, std::string& message) {
    const strAttendantInfo* attendant = GetAttendantInfo(slot);
    if (!attendant || !canPay(eExspendType::UnlockSlot, slot, message)) return false;
    // The server is told the condition's id, while the callback holds on to the slot number to
    // find the slot again.
    return submit(gardenCmd("openPeachCard")->AddParam(attendant->conditionId), Kind::Unlock,
                  {this, [this, slot](Json msg) { DealPeachAttendantUnLock(msg, slot); }}, std::to_string(slot));
}

bool cPeachGardenLogic::RequestUpdatePeachInfo() {
    return submit(gardenCmd("getNewPlayerPeach"), Kind::UpdateInfo, {this, &cPeachGardenLogic::DealUpdatePeachInfo});
}

bool cPeachGardenLogic::RequestPeachBattleResult() {
    return submit(gardenCmd("battlePeachGift"), Kind::BattleResult, {this, &cPeachGardenLogic::DealPeachBattleResult});
}

bool cPeachGardenLogic::RequestPeachPieceExchange(int pieceId) {
    iHttpCmd* command = GetPlayerCmd(eHttpServices::PlayerBackpack, "fusionForChip")->AddParam(pieceId)->AddParam(1);
    return submit(command, Kind::PieceExchange, {this, &cPeachGardenLogic::DealPeachPieceExchange});
}

// Replies

void cPeachGardenLogic::DealPlayerPeach(Json msg) {
    msg.read("peachNum", m_state.peachCount);
    msg.read("peachMax", m_state.peachMax);
    msg.read("pointsId", m_state.floor);
    msg.read("pointsMaxNum", m_state.floorCount);
    msg.read("laveDaeNum", m_state.challengesLeft);
    msg.read("cdMoney", m_state.secondsPerMoney);
    msg.read("peachHookNum", m_state.hookCount);
    msg.read("peachIdx", m_state.peachIndex);
    // A negative time is taken as no cool-down.
    m_state.coolDown = std::max(msg["queueTime"].integer(), 0);
    m_state.defenderIcon = msg["icon"].id(kNoCardPicture);
    m_state.newPeachTime = g_GetNextTimeByH(msg["newDate"].id());

    // The whole list is replaced, so cards set by `ModifyAttendantCardId` give way to what the
    // reply holds.
    m_state.attendants = loadRecords<strAttendantInfo>(msg["cardList"], kMostAttendants, "garden attendants");
    // A reply without a card list ends here: the training ways stay as they were and the page is
    // not redrawn.
    if (!msg["cardList"].exists()) return;
    DealPeachHookIni(msg["expList"]);
    if (m_page) m_page->UpdatePeachGarden();
}

void cPeachGardenLogic::DealPeachHookIni(Json ways) {
    m_state.ways = loadRecords<strPeachHookExspend>(ways, kWayCount, "training ways");
}

void cPeachGardenLogic::DealPeachHookResult(Json msg) {
    DealPeachExspend(msg);
    msg.read("peachNum", m_state.peachCount);
    // Starts the new cool-down, which `update` counts down from its next tick.
    m_state.coolDown = std::max(msg["queueTime"].integer(), 0);
    if (m_page) m_page->UpdatePeachCountInfo();
    AddHookResultView(msg["reward"]);
}

void cPeachGardenLogic::AddHookResultView(Json reward) {
    const Json updates = reward["upgradeCard"];
    // With the page gone there is nothing to hang the report on. Only the report is left out; the
    // costs and the new count have been taken over by then.
    if (!updates.exists() || !m_page) return;
    ReportLayer* report = ReportLayer::create();
    report->setAnchor({0, 0});
    report->loadReportDataForPeachGarden(updates);
    // Closing the report calls back into the page, which also holds the report as its child.
    report->addCloseEventListener({m_page.get(), &cPeachGardenNode::RemovePeachHookNode});
    m_page->addChild(report);
}

void cPeachGardenLogic::DealPeachHookAcc(Json msg) {
    // Any status but 0 is a refusal: nothing is spent and the cool-down runs on. The player sees a
    // text only if the server sent one.
    if (msg["status"].integer() != 0) {
        if (const std::string text = msg["msg"].text(); !text.empty()) KxTweenText::show(text);
        return;
    }
    m_state.coolDown = 0;
    // The new index enters the next price for clearing: each step further from `hookCount` adds
    // the factor once more.
    msg.read("peachIdx", m_state.peachIndex);
    msg.read("peachNum", m_state.peachCount);
    DealPeachExspend(msg);
    if (m_page) {
        m_page->UpdateCDNum();
        m_page->UpdatePeachCountInfo();
    }
    g_ShowToast("peach_cdacc_success");
}

void cPeachGardenLogic::DealPeachAttendantUnLock(Json msg, int slot) {
    // The slot is looked up afresh, since the list may have been replaced while the request was
    // under way, and a pointer kept from then would dangle.
    if (strAttendantInfo* attendant = recordAt(m_state.attendants, slot)) attendant->locked = false;
    DealPeachExspend(msg);
    if (m_page) m_page->UpdatePeachHookNode();
}

void cPeachGardenLogic::DealUpdatePeachInfo(Json msg) {
    msg.read("laveDaeNum", m_state.challengesLeft);
    msg.read("peachHookNum", m_state.hookCount);
    msg.read("peachIdx", m_state.peachIndex);
    if (!m_page) return;
    m_page->UpdatePeachCountInfo();
    m_page->UpdatePeachChanllengeCount();
}

void cPeachGardenLogic::DealPeachBattleResult(Json msg) {
    msg.read("laveDaeNum", m_state.challengesLeft);
    // Without a win only the challenges left are taken over. A win also brings rewards, a floor, a
    // defender and a new set of training ways.
    if (const Json win = msg["win"]; !win.isNull()) {
        cRewardLogic::GetInstance()->UpdateRewardData(win["reward"]);
        win.read("peachNum", m_state.peachCount);
        win.read("peachMax", m_state.peachMax);
        win.read("pointsId", m_state.floor);
        DealPeachHookIni(win["expList"]);
        m_state.defenderIcon = win["icon"].id(kNoCardPicture);
    }
    if (m_page) m_page->UpdatePeachGarden();
}

void cPeachGardenLogic::DealPeachPieceExchange(Json msg) {
    cRewardLogic::GetInstance()->UpdateRewardData(msg);
    DealPeachExspend(msg);
}

// Takes what the server has charged off the local figures, so that they agree with it without
// being fetched again. The training, clearing, unlocking and exchange replies all pass through
// here.
void cPeachGardenLogic::DealPeachExspend(Json msg) {
    spendAmount(g_GetPlayerData()->gold, msg["deleteGold"].integer());
    spendAmount(g_GetPlayerData()->money, msg["deleteMoney"].integer());
    for (const strTreasureAmount& treasure : ExplainTreasure(msg["deleteTreasureIds"].text()))
        g_GetBackpack()->removeNumById(treasure.id, treasure.num);
}
