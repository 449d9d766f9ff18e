/*
 * Loads the player's teams and formations from the server, keeps them, and sends changes to them
 * back. Replies arrive later through callbacks: a load replaces the stored lists and then runs the
 * waiting callback, while an unlock runs the callback and then starts a load. Loads and unlocks
 * share one callback slot, so a new request of either kind replaces the callback of the one
 * before. The main team is held as an index into the team list, and an index outside the list
 * yields null.
 */
#include "Classes/logic/cards/DeploymentLogic.h"

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "engine/core/Log.h"

namespace {

bool isMapOpen() {
    return cMapLogic::GetInstance()->openMap() != mapId::kNone;
}

}  // namespace

void DeploymentLogic::loadDeploymentData(const Loaded& onLoaded) {
    m_waiting = onLoaded;
    GetPlayerCmd(eHttpServices::PlayerFormation, "getPlayerFormationAndDeployment")
        ->Submit("TAG_getPlayerFormationAndTeamInfo", {this, &DeploymentLogic::onRequestCompleted});
}

void DeploymentLogic::onRequestCompleted(const Reply& reply) {
    // A failed or empty reply keeps the old lists and does not run the waiting callback.
    if (!reply.okOrShowError() || !reply.msg().exists()) return;
    handleDeploymentData(reply.msg());
    m_waiting();
}

void DeploymentLogic::updateFormation(const Loaded& onUnlocked) {
    m_waiting = onUnlocked;
    GetPlayerCmd(eHttpServices::Formation, "openAllFormation")
        ->Submit("TAG_openAllFormation", {this, &DeploymentLogic::onUnlockCompleted});
}

void DeploymentLogic::onUnlockCompleted(const Reply& reply) {
    if (!reply.okOrShowError() || !reply.msg().exists()) return;
    // The callback has to run before the reload, because loadDeploymentData() puts an empty
    // callback in m_waiting. When it runs, the stored formations are still those from before the
    // unlock.
    m_waiting();
    loadDeploymentData();
}

std::string DeploymentLogic::positionsText(const Deployment& deployment) {
    JsonDocument positions = JsonDocument::array();
    for (const DeploymentItem& item : deployment.items) {
        positions.append(JsonDocument::object().set("x", item.x).set("cid", item.cid).set("sid", item.sid));
    }
    return positions.print();
}

void DeploymentLogic::saveDeploymentData(const Deployment* deployment) {
    if (deployment) save("savePlayerTeam", *deployment, positionsText(*deployment));
}

void DeploymentLogic::saveMainDeployment(const Deployment* deployment) {
    // The formation is needed for each position's y, which the team itself is not asked for here;
    // with an unknown formation nothing is sent.
    const Formation* formation = deployment ? getFormationById(deployment->formationId) : nullptr;
    if (!formation) return;

    JsonDocument positions = JsonDocument::array();
    for (const DeploymentItem& item : deployment->items) {
        const FormationItem* cell = formation->getItemByPosX(item.x);
        // Unlike positionsText, this leaves out a position that the formation lacks or that holds
        // neither card. One with cid 0 and sid 40 is still sent.
        if (!cell || (item.cid <= 0 && item.sid <= 0)) continue;
        positions.append(
            JsonDocument::object().set("x", item.x).set("y", cell->y).set("cid", item.cid).set("sid", item.sid));
    }
    save("savePlayerFormationPos", *deployment, positions.print());
}

void DeploymentLogic::save(const std::string& method, const Deployment& deployment, const std::string& positions) {
    // The server receives the parameters in this order: team, formation, positions. The method's
    // name also makes the tag, as in "TAG_savePlayerTeam".
    GetPlayerCmd(eHttpServices::PlayerFormation, method)
        ->AddParam(deployment.teamId)
        ->AddParam(deployment.formationId)
        ->AddParam(positions)
        ->Submit("TAG_" + method, {this, &DeploymentLogic::saveDeployRequestCompleted});
}

void DeploymentLogic::saveDeployRequestCompleted(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    for (const Json record : reply.msg()) {
        // The reply carries card records, which refresh the player's cards in place; the stored
        // teams are not touched. A record that matches none of the cards is skipped.
        if (stCard* card = g_GetPlayer()->GetCardByid(record["playerCardId"].integer(-1))) card->LoadData(record);
    }
}

void DeploymentLogic::exchangeItemCard(int pos) {
    Deployment* team = getMainDeployment();
    // No main team or a position off it changes and sends nothing, or the swap would touch a card that is not there.
    if (!team || pos < 0 || pos >= std::ssize(team->items)) return;
    // The swap is made locally and announced below without waiting for the reply.
    team->items[pos].reverse();
    GetPlayerCmd(eHttpServices::BattleQueueAgain, "updateBattleFormation")
        ->AddParam(pos)
        ->Submit("TAG_updateBattleFormation");
    g_Notify(NotificationId::DeploymentChanged);
}

void DeploymentLogic::handleDeploymentData(Json msg) {
    // A "tid" below 1 means no main team, whatever its value, so the index never lies further off the list than -1.
    m_mainIndex = std::max(msg["tid"].integer(), 0) - 1;
    m_deployments = loadRecords<Deployment>(msg["team"]);
    // A wrong number of teams is only logged; the list is kept as it came, which is why
    // getDeploymentByIdx checks against the real size.
    if (std::ssize(m_deployments) != GetDeploymentCount()) {
        engine::log("deployment error: %s", msg.print().c_str());
    }
    handleFormationData(msg["formation"]);
}

void DeploymentLogic::handleFormationData(Json array) {
    // Anything but an array leaves the present formations in place.
    if (array.isArray()) m_formations = loadRecords<Formation>(array);
}

const Formation* DeploymentLogic::getFormationById(int id) const {
    const Formation* formation = findRecord(m_formations, &Formation::fid, id);
    if (!formation) engine::log("not found formation by id: %i", id);
    return formation;
}

Deployment* DeploymentLogic::getDeploymentByIdx(int index) {
    return index >= 0 && index < std::ssize(m_deployments) ? &m_deployments[index] : nullptr;
}

bool DeploymentLogic::IsHaveReplaceCard() {
    const Deployment* team = getMainDeployment();
    return team && std::ranges::any_of(team->items, [](const DeploymentItem& item) { return item.sid > 0; });
}

void DeploymentLogic::cleanAllItem() {
    // The indexes keep their values, but with the list empty the getters return null until the
    // next load.
    cleanAllDeployment();
    cleanAllFormation();
}

bool g_IsCardInAction(int playerCardId) {
    const Deployment* team = isMapOpen() ? DeploymentLogic::getInstance()->getMainDeployment() : nullptr;
    // The test for a positive id keeps 0 from matching a position whose card or substitute is
    // empty.
    return team && playerCardId > 0 && std::ranges::any_of(team->items, [=](const DeploymentItem& item) {
               return item.cid == playerCardId || item.sid == playerCardId;
           });
}
