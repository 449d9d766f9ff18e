#include "Classes/view/hub/LevelGate.h"

#include "Classes/model/GameData.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cMessageBoxTip.h"

bool g_RequireHeroLevel(int level, const std::string& refusalKey, engine::Node& boxParent) {
    if (g_GetHeroLevel() >= level) return true;
    if (auto* box = cMessageBoxTip::create()) {
        box->SetInfo(g_Text(refusalKey));
        boxParent.addChild(box);
    }
    return false;
}
