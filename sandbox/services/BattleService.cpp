// Starting and closing a battle, whichever service set it up.

#include "sandbox/Service.h"
#include "sandbox/battle/Battle.h"

namespace sandbox {

void registerBattleService(Registry& registry) {
    registry.command("battleQueueService", "getBattleInfo", fightBattle);
    registry.command("battleQueueService", "getArenaBattleInfo", fightBattle);
    registry.command("playerPeachService", "battlePeachInfo", fightBattle);
    registry.command("battleQueueService", "deleteBattleCache", forgetBattle);
}

}  // namespace sandbox
