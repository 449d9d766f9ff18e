/*
 * Adds the role page as its child, failing without one, and starts the role comic's guide when the
 * video ends.
 */
#include "Classes/view/newcomer/CreateRoleLayer.h"

#include "Classes/logic/guide/cNewbieGuideLogic.h"
#include "Classes/view/newcomer/CreateRolePage.h"

bool CreateRoleLayer::init() {
    CreateRolePage* page = CreateRolePage::create();
    if (page) addChild(page);
    return page != nullptr;
}

void CreateRoleLayer::PlayCartoonCallBack() {
    g_ShowGuide(this, guide::kRoleComic);
}
