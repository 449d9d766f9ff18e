/*
 * Loads the destiny board, applies the reply for each lit point to it, and passes the changes to
 * the screen. The board stays empty until the first load is answered; a point lit before that
 * still updates the gold, the hub and the map view, but no board. Releasing the instance empties
 * the shared reference, and the next getInstance begins with a new object and no board.
 */
#include "Classes/logic/summon/DestinyLoading.h"

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/view/hub/cMainLayer.h"
#include "Classes/view/summon/DestinyLayer.h"
#include "engine/core/Immortal.h"

namespace {

constexpr int kDone = 1;

// The renewable object is the reference, not the loader itself, so a release can drop the loader
// while the slot stays usable.
engine::Ref<DestinyLoading>& current() {
    return engine::renewable<engine::Ref<DestinyLoading>>();
}

}  // namespace

DestinyLoading* DestinyLoading::getInstance() {
    if (!current()) current() = engine::make<DestinyLoading>();
    return current();
}

void DestinyLoading::releaseInstance() {
    current().reset();
}

void DestinyLoading::setM_pDestinyUILayer(DestinyLayer* screen) {
    m_screen = screen;
}

void DestinyLoading::loadGetDestiny() {
    const uint32_t map = cMapLogic::GetInstance()->openMap();
    // With no map open, 0 is sent in place of the kNone value.
    GetPlayerCmd(eHttpServices::PlayerDestiny, "getPlayerDestiny")
        ->AddParam(map == mapId::kNone ? 0 : static_cast<int>(map))
        ->Submit("TAG_getPlayerDestiny", {this, &DestinyLoading::onDestiny});
}

void DestinyLoading::lightsPlayerDestiny(int destinyId) {
    GetPlayerCmd(eHttpServices::PlayerDestiny, "lightsPlayerDestiny")
        ->AddParam(destinyId)
        ->Submit("TAG_lightsPlayerDestiny", {this, &DestinyLoading::onLit});
}

void DestinyLoading::onDestiny(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    m_state.emplace(reply.msg());
    if (m_screen) m_screen->DestinyInit(*m_state);
}

void DestinyLoading::onLit(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    // Stored before the hub and the map view are refreshed below, so that they can read the new
    // amount.
    reply.msg().read("gold", g_GetPlayerData()->gold);
    if (m_state) updateBoard(*m_state, reply.msg());
    if (cMainLayer* hub = g_GetMainLayer()) hub->infoOtherShow();
    cMapLogic::GetInstance()->ActiveViewUpdate();
    // A lit point adds to the power that the hub shows, which the server reckons, whether or not it cost gold.
    g_Notify(NotificationId::CurrencyChanged);
}

void DestinyLoading::updateBoard(PlayerDestiny& state, Json msg) {
    msg.read("desHp", state.desHp);
    msg.read("desAtk", state.desAtk);
    msg.read("desDef", state.desDef);
    msg.read("desAgi", state.desAgi);
    msg.read("desMag", state.desMag);
    msg.read("destinyNum", state.destinyNum);
    // Runs after the new totals are stored but before the point is marked, so the screen still
    // finds the old mark in the list here.
    if (m_screen) m_screen->lightsShowInit(state);

    if (DestinyList* list = state.getDestinyList(msg["oldType"].integer()))
        list->putDestiny(msg["destinyId"].integer(), kDone);
    // A type of 0 means that no type was completed. With oldType 2, destinyId 15 and type 0, only
    // point 15 in list 2 is marked; with type 2, that type is marked done as well.
    if (const int finishedType = msg["type"].integer(); finishedType != 0) {
        state.putTypeList(finishedType, kDone);
        if (m_screen) m_screen->newShowInit(state);
    }
}
