/*
 * Lets a hero through who has exactly the required level or more, and otherwise shows the refusal
 * before returning.
 */
#include "Classes/view/hub/LevelGate.h"

#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cMessageBoxTip.h"

bool g_RequireHeroLevel(int level, const std::string& refusalKey, engine::Node& boxParent) {
    if (g_GetHeroLevel() >= level) return true;
    cMessageBoxTip::showOn(boxParent, g_Text(refusalKey));
    return false;
}
