// Starting and closing a battle, whichever service set it up.

#include "sandbox/Service.h"
#include "sandbox/battle/Battle.h"
#include "sandbox/battle/Capture.h"

namespace sandbox {

void registerBattleService(Registry& registry) {
    registry.command("battleQueueService", "getBattleInfo", fightBattle);
    registry.command("battleQueueService", "getArenaBattleInfo", fightBattle);
    registry.command("playerPeachService", "battlePeachInfo", fightBattle);
    registry.command("battleQueueService", "deleteBattleCache", forgetBattle);
    registry.command("battleQueueService", "catchCardMonster", attemptCapture);
}

}  // namespace sandbox
