#include "Classes/logic/cards/cFightCapacity.h"

#include "Classes/model/GameData.h"
#include "Classes/net/iHttpCmd.h"

void cFightCapacity::Flush(const engine::Callback<>& onUpdated) {
    m_pending = onUpdated.retaining();
    GetPlayerCmd(eHttpServices::Player, "getPlayerPower")->Submit("getPlayerPower", {this, &cFightCapacity::onPower});
}

void cFightCapacity::onPower(const Reply& reply) {
    if (!reply.okOrShowError()) return;
    GameData::getInstance()->SetFightCapacity(reply.msg().id());
    std::exchange(m_pending, {})();
}

void FlushFight(const engine::Callback<>& onUpdated) {
    if (cFightCapacity* capacity = cFightCapacity::GetInstance()) capacity->Flush(onUpdated);
}
