/*
 * Closes a reward popup and moves the reward queue on.
 */
#include "Classes/view/reward/cGainNode.h"

#include "Classes/logic/reward/cRewardLogic.h"

void cGainNode::onSure() {
    removeFromParent();
    // Uses nothing of this popup, which has just been removed.
    cRewardLogic::GetInstance()->GotoDeal();
}
