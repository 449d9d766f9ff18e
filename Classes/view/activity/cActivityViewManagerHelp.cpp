// An activity's web page: fetching it, and binding its labels and links.

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/map/cMapLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/util/Paths.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/activity/ActivityWidgets.h"
#include "Classes/view/activity/cActivityViewManager.h"
#include "Classes/view/summon/ContractLayer.h"
#include "Classes/view/web/cWebViewManager.h"
#include "engine/io/FileSystem.h"
#include "tavixsupport/resource/cLoad.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/web/iWebBinding.h"

using nsTavixsuport::g_GetResouceManager;

namespace {

// Labels and buttons are numbered apart, both from 0, so kEndTime and kAdventure share the value
// 0. They don't clash here because labels go through the label calls of the binding and buttons
// through the button calls.
enum HelpLabel : unsigned { kEndTime, kRank, kScore };
enum HelpButton : unsigned { kAdventure, kContract, kScoreRewards, kFindFriend, kRanks, kClose };

// The entry page sits in a folder with the activity's HTML name. The archive that is fetched in
// RequestShowActivityCallBack has that same name with ".zip", so the two must change together.
std::string pageOf(const cActivity& activity) {
    return g_GetHtmlName(activity.helpFile) + "/index.html";
}

void bindLabel(HelpLabel id, const char* name, const std::string& text) {
    GetWebBinding()->BindLabelPara(id, name);
    GetWebBinding()->SetLabelPara(id, text);
}

void bindButton(HelpButton id, const char* name, const stWebCallBack& onPress) {
    GetWebBinding()->BindButtonPara(id, name);
    GetWebBinding()->SetButtonlPara(id, onPress);
}

/// A page belongs to the host, and so can still be open after a logout.
bool isLoggedIn() {
    return g_GetPlayerId() != 0;
}

}  // namespace

// The activity's data is asked for first, and the page is opened from the callback, which looks
// the activity up again by its id.
void cActivityViewManager::ShowActivityIntroduce(int activityId) {
    cActivityLogic::getInstance()->RequestActivityInfo(activityId,
                                                       {this, &cActivityViewManager::RequestShowActivityCallBack});
}

void cActivityViewManager::RequestShowActivityCallBack(int activityId) {
    const cActivity* activity = cActivityLogic::getInstance()->GetActivity(activityId);
    // The name comes from the server, and becomes part of a path.
    if (!activity || !engine::staysBelowRoot(activity->helpFile)) return;

    // The page is made current before the download starts, since OnSuccess and OnError ask
    // isWaitingFor with this same file name before they change what is on screen.
    cWebViewManager::getInstance()->setCurrentPage(activity->helpFile);
    if (g_GetResouceManager()->HaveResouce(pageOf(*activity))) return AcivityHelpDownCallBack(activityId);
    cWebViewManager::getInstance()->ShowLoadingWeb();
    // The id travels inside the user data pointer itself, so there is nothing to allocate or free.
    // OnSuccess and OnError cast it back to a number and never follow it as a pointer.
    nsTavixsuport::cLoad::s_LoadStatue(this, g_GetHtmlName(activity->helpFile) + ".zip",
                                       reinterpret_cast<void*>(intptr_t{activityId}));
}

// The activity may have gone, or the player may have turned to another page, while the download
// ran. In both cases the result is dropped.
bool cActivityViewManager::OnSuccess(cLoadDelegate* other, const nsTavixsuport::strResInfo&) {
    const auto activityId = static_cast<int>(reinterpret_cast<intptr_t>(other->GetUserData()));
    const cActivity* activity = cActivityLogic::getInstance()->GetActivity(activityId);
    if (activity && cWebViewManager::getInstance()->isWaitingFor(activity->helpFile))
        AcivityHelpDownCallBack(activityId);
    return true;
}

// The loading page says that the page will open by itself: once it cannot, it says so instead of waiting for ever.
bool cActivityViewManager::OnError(cLoadDelegate* other, const nsTavixsuport::strResInfo&, unsigned) {
    const auto activityId = static_cast<int>(reinterpret_cast<intptr_t>(other->GetUserData()));
    const cActivity* activity = cActivityLogic::getInstance()->GetActivity(activityId);
    if (activity && cWebViewManager::getInstance()->isWaitingFor(activity->helpFile))
        cWebViewManager::getInstance()->ShowUnavailableWeb();
    return true;
}

// The activity must exist, as it is dereferenced unchecked; both callers test it first. Closing
// the old page at the start also sets m_helpActivityId to 0, which is what the early returns below
// leave behind.
void cActivityViewManager::AcivityHelpDownCallBack(int activityId) {
    closeHelpPage();
    const std::string page = pageOf(*cActivityLogic::getInstance()->GetActivity(activityId));
    // A finished download does not prove that the entry page is there, so it is looked for again
    // before it is bound.
    if (!g_GetResouceManager()->HaveResouce(page)) return cWebViewManager::getInstance()->ShowUnavailableWeb();
    GetWebBinding()->BindWeb(engine::FileSystem::instance().fullPath(page), "", true);
    // This comes before the test for a score, so that a page without one can still be closed by
    // its own link.
    bindButton(kClose, "Close", {this, &cActivityViewManager::WebBtnClose});

    const cActivityBig* scored = cActivityLogic::getInstance()->GetScoredActivity(activityId);
    if (!scored) return;
    bindLabel(kEndTime, "ActivityTime", g_GetStringYMDHM(scored->endTime));
    bindLabel(kRank, "MyRank", std::to_string(scored->playerRank));
    bindLabel(kScore, "MyScore", std::to_string(scored->playerScore));
    bindButton(kAdventure, "Adventure", {this, &cActivityViewManager::WebBtnAdventure});
    bindButton(kContract, "Contract", {this, &cActivityViewManager::WebBtnContract});
    bindButton(kScoreRewards, "ScoreReword", {this, &cActivityViewManager::WebBtnScoreReword});
    bindButton(kFindFriend, "FindFriend", {this, &cActivityViewManager::WebBtnFindFriend});
    bindButton(kRanks, "Rank", {this, &cActivityViewManager::WebBtnRank});
    // Kept so that the rank and reward links, which are bound only for a scored activity, know
    // whose page to open.
    m_helpActivityId = activityId;
}

// The id is handed back and cleared in one step, so a second call in a row gives 0.
int cActivityViewManager::closeHelpPage() {
    GetWebBinding()->ClearAllBind();
    return std::exchange(m_helpActivityId, 0);
}

void cActivityViewManager::WebBtnAdventure() {
    // Closing comes before the login test, so a page left open after a logout still goes away when
    // its link is pressed.
    closeHelpPage();
    if (isLoggedIn()) cMapLogic::GetInstance()->GoRisk();
}

void cActivityViewManager::WebBtnContract() {
    closeHelpPage();
    if (isLoggedIn()) AddNodeToScene(ContractLayer::create(ContractLayer::kStandAlone));
}

void cActivityViewManager::WebBtnScoreReword() {
    // The argument is evaluated first: the help page is closed, and the id it had goes on to the
    // reward page.
    AddNodeToScene(GetActivityRewardNode(closeHelpPage()));
}

void cActivityViewManager::WebBtnFindFriend() {
    closeHelpPage();
    if (isLoggedIn()) g_FindActivityFriend();
}

void cActivityViewManager::WebBtnRank() {
    AddNodeToScene(GetActivityRankNode(closeHelpPage()));
}

void cActivityViewManager::WebBtnClose() {
    closeHelpPage();
}
