/*
 * Asks for the player's power through one coalesced request, stores the figure in the game data
 * and then runs the waiting callback.
 */
#include "Classes/logic/cards/cFightCapacity.h"

#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"

cFightCapacity::cFightCapacity()
    : m_request(
          [](const ReplyCallback& onReply) {
              return GetPlayerCmd(eHttpServices::Player, "getPlayerPower")->Submit("getPlayerPower", onReply);
          },
          {this, &cFightCapacity::onPower}) {}

void cFightCapacity::Flush(const engine::Callback<>& onUpdated) {
    m_onUpdated = onUpdated.retaining();
    m_request.ask();
}

void cFightCapacity::onPower(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    GameData::getInstance()->SetFightCapacity(reply.msg().id());
    // The member is emptied before the callback runs, so one that calls Flush again keeps its
    // newly stored callback.
    if (!m_request.asksAgain()) std::exchange(m_onUpdated, {})();
}

void FlushFight(const engine::Callback<>& onUpdated) {
    if (cFightCapacity* capacity = cFightCapacity::GetInstance()) capacity->Flush(onUpdated);
}
