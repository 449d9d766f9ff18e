// What happens on a stop: finds, dialogues, battles and the end of the scene.

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/cards/DeploymentLogic.h"
#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/logic/pvp/PvPLogic.h"
#include "Classes/logic/reward/cRewardLogic.h"
#include "Classes/logic/talk/cTalkLogic.h"
#include "Classes/model/Amount.h"
#include "Classes/model/GameData.h"
#include "Classes/model/battle/Battle.h"
#include "Classes/view/battle/BattleLoadingLayer.h"
#include "Classes/view/map/cMapLayer.h"
#include "Classes/view/pvp/PVPResultLayer.h"
#include "Classes/view/scene/cMapScene.h"
#include "engine/scene/Director.h"

namespace {

// The fight guide has two uses here: step 0 as a battle is being loaded, and this step once it has
// closed.
constexpr unsigned kAfterBattleStep = 1;

/// A move's reply for the reward queue, which would credit the gold a second time.
JsonDocument withoutGold(Json msg) {
    JsonDocument copy(msg);
    copy.set("gold", JsonDocument::array());
    return copy;
}

/// The main team; null until the teams have been loaded.
Deployment* mainTeam() {
    DeploymentLogic* teams = DeploymentLogic::getInstance();
    return teams ? teams->getMainDeployment() : nullptr;
}

// Swaps a fallen card for its substitute only if the substitute is alive. A position the formation
// lacks, or one where either card is missing, stays as it is.
void replaceFallenCards() {
    const Deployment* team = mainTeam();
    const Formation* formation = team ? DeploymentLogic::getInstance()->getFormationById(team->formationId) : nullptr;
    if (!formation) return;
    // The loop runs over a copy, so exchangeItemCard can change the team's items without
    // disturbing the iteration.
    for (const DeploymentItem& item : std::vector(team->items)) {
        const stCard* card = g_GetCardBag()->GetCardByID(item.cid);
        const stCard* substitute = g_GetCardBag()->GetCardByID(item.sid);
        if (formation->getItemByPosX(item.x) && card && !card->IsLive() && substitute && substitute->IsLive()) {
            DeploymentLogic::getInstance()->exchangeItemCard(item.x);
        }
    }
}

}  // namespace

/// False when the reply holds no event.
bool cMapLogic::DealMoveToSpecific(Json msg) {
    // The gains are played first and unconditionally. Testing `gained` first in the return would
    // skip the tail event: a reply with both gold and a battle would pay out and never start the
    // fight.
    const bool gained = playGains(msg);
    return playTailEvent(msg) || gained;
}

bool cMapLogic::playGains(Json msg) {
    bool any = false;
    // Presence alone counts, so an empty gold list still makes the stop eventful, and DealMoveTo
    // then does not walk on by itself.
    const auto has = [&](const char* key) { return msg[key].exists() && (any = true); };
    if (has("gold")) {
        // The amounts are summed so that one animation covers them: 30 and 20 show as 50, and 50
        // is credited.
        int64_t sum = 0;
        for (const Json amount : msg["gold"]) sum += amount.integer();
        PlayAni(static_cast<int>(sum), MapGain::Gold);
        addAmount(g_GetPlayerData()->gold, sum);
    }
    if (has("treasure")) cRewardLogic::GetInstance()->UpdateRewardData(withoutGold(msg).root());
    if (has("redBox")) findBoxes(m_redBoxes, msg["redBox"], MapGain::RedBox);
    if (has("goldBox")) findBoxes(m_goldBoxes, msg["goldBox"], MapGain::GoldBox);
    if (has("woodBox")) {
        // Runs when the reward queue calls back, by which time the layer may be gone; hence the
        // check inside.
        const auto recount = [this] {
            if (m_layer) m_layer->UpdateUIValue();
        };
        cRewardLogic::GetInstance()->UpdateRewardData(msg["woodBox"], true, {this, recount});
    }
    return any;
}

/// These take the screen over, so only the first that is present is played.
bool cMapLogic::playTailEvent(Json msg) {
    // Talk has to be tested first: playTalk keeps the event or battle of the same reply for later,
    // while the other branches would start it without the dialogue.
    if (msg["talk"].exists()) {
        playTalk(msg);
    } else if (msg["event"].exists()) {
        DealChildMapPass(msg["event"]);
    } else if (msg["battle"].exists()) {
        if (!cActivityLogic::getInstance()->DealWithFightEvent(msg["battle"])) DealChildTriggerFight(m_currentScene);
    } else if (msg["pvp"].exists()) {
        // A null value skips the data but still calls the layer and counts as an event.
        if (!msg["pvp"].isNull()) PvPLogic::getInstance()->handlePVPData(msg["pvp"]);
        if (m_layer) m_layer->DealPVPShow();
    } else if (msg["boss"].exists()) {
        cActivityLogic::getInstance()->DealActivityBossEvent(msg["boss"]);
    } else {
        return false;
    }
    return true;
}

// `held` refers to the member count of the box's kind, so the total changes even when no layer is
// there to animate it.
void cMapLogic::findBoxes(int& held, Json found, MapGain gain) {
    addAmount(held, found.integer());
    PlayAni(found.integer(), gain);
    g_ShowGuide(m_scene, guide::kGoldBox);
}

void cMapLogic::PlayAni(int value, MapGain gain) {
    if (m_layer) m_layer->PlayUIAni(value, gain);
}

// Dialogues

void cMapLogic::playTalk(Json msg) {
    // Copied because the dialogue can end after the reply is gone.
    m_passAfterTalk = JsonDocument(msg["event"]);
    m_battleAfterTalk = msg["battle"].exists();
    // What was to follow must not be lost with a dialogue that has no lines.
    if (!cTalkLogic::GetInstance()->PlayTalk(msg["talk"], {this, &cMapLogic::onTalkEndCallBack}, m_scene)) {
        onTalkEndCallBack();
    }
}

void cMapLogic::onTalkEndCallBack() {
    // Both are emptied before acting, so a repeated call does nothing and a dialogue started from
    // here can store its own. A pass takes precedence over a battle.
    const JsonDocument pass = std::exchange(m_passAfterTalk, {});
    const bool battle = std::exchange(m_battleAfterTalk, false);
    if (pass) {
        DealChildMapPass(pass.root());
    } else if (battle) {
        DealChildTriggerFight(m_currentScene);
    }
}

// The end of a scene

void cMapLogic::DealChildMapPass(Json event) {
    cRewardLogic::GetInstance()->UpdateRewardData(event, true, {this, &cMapLogic::onPassMapRewardCallBack}, nullptr,
                                                  nullptr, /*mapPassed=*/true);
}

void cMapLogic::onPassMapRewardCallBack() {
    // Must precede leaving: ClearData(true) forgets the open map, without which RecoverFullHP does
    // nothing.
    RecoverFullHP();
    cNewbieGuideLogic* tutor = cNewbieGuideLogic::getInstance();
    // If the tutor accepts the request, its callback leaves the map instead, so returning here
    // avoids leaving twice.
    if (tutor && tutor->RequestDeleteGuideServiceData({this, &cMapLogic::onPassMapGuideCallBack})) return;
    // With return point 12, finishing scene 12 is a first pass and finishing scene 9 is a replay.
    // The kNone test keeps two unset ids from matching.
    leavePassedMap(m_returnPoint != mapId::kNone && m_returnPoint == m_currentScene);
}

void cMapLogic::leavePassedMap(bool firstPass) {
    // Saved first, since ClearData forgets the current scene.
    const uint32_t finished = m_currentScene;
    ClearData(true);
    if (m_scene) GoRisk(finished, true, false, firstPass);
}

void cMapLogic::RecoverFullHP() {
    const Deployment* team = mainTeam();
    if (!team || m_openMap == mapId::kNone) return;
    for (const DeploymentItem& item : team->items) {
        for (const int id : {item.cid, item.sid}) {
            if (stCard* card = g_GetCardBag()->GetCardByID(id)) card->RecoverFullHP();
        }
    }
}

// Battles

bool cMapLogic::DealChildTriggerFight(uint32_t scene) {
    // Evaluated anew on each call, so the flag clears itself once the map scene runs. A deferred
    // battle reports true because DealTriggerFight will start it later.
    m_battleDeferred = m_scene && engine::Director::instance().runningScene() != m_scene;
    if (m_battleDeferred) return true;

    BattleLoadingLayer* loader = m_scene ? BattleLoadingLayer::create() : nullptr;
    if (!loader) {
        // No battle will follow, so one hold is given back; the count stops at zero.
        ReleaseWaitExternal();
        return false;
    }
    cNewbieGuideLogic* tutor = cNewbieGuideLogic::getInstance();
    if (tutor && tutor->ShowGuide(m_scene, guide::kFight, 0, /*addView=*/false)) {
        loader->setAutoFight(true);
        loader->setEnableTransition(false);
    }
    loader->loadBattleData(g_GetPlayerId(), static_cast<int>(scene));
    m_scene->addChild(loader);
    return true;
}

void cMapLogic::DealTriggerFight() {
    // If another scene is still running, the battle is simply deferred again.
    if (m_battleDeferred) DealChildTriggerFight(m_currentScene);
}

void cMapLogic::FightEndCallBack(int battleId, bool lost) {
    // DealMoveTo left the record open for this cell; a win confirms it, a loss rolls route and
    // objects back.
    if (lost) {
        Recover(false);
    } else {
        ClearRecord();
    }
    // The HUD is redrawn on the next frame, so it already shows the substitutes swapped in below.
    ActiveViewUpdate();
    replaceFallenCards();
    // During the PvP contest, the activity shows the result itself, after the score.
    if (GameData::getInstance()->battleType == battleType::kPvP &&
        !cActivityLogic::getInstance()->IsActivityPVPValid()) {
        AddNodeToMapScene(PVPResultLayer::create());
    }

    cActivityLogic::getInstance()->DealWithFightOver(battleId);
    if (m_scene) g_ShowGuide(m_scene, guide::kFight, kAfterBattleStep);
}
