/*
 * Opens HTML pages in the web view and tells registered callbacks what became of them. ShowWeb
 * hands a page that is already present to WebLoadSuccess; otherwise it shows the loading page,
 * requests the archive, and OnSuccess or OnError carries on. m_state and m_currentPage together
 * decide whether such an answer still counts, so a late archive cannot replace what the player has
 * opened since.
 */
#include "Classes/view/web/cWebViewManager.h"

#include "Classes/view/activity/cActivityViewManager.h"
#include "engine/io/FileSystem.h"
#include "tavixsupport/resource/cResourceManager.h"
#include "tavixsupport/web/iWebBinding.h"

using nsTavixsuport::g_GetResouceManager;
using nsTavixsuport::strResInfo;

namespace {

constexpr char kHelpPage[] = "content/html/help/index.html";
constexpr char kLoadingPage[] = "content/html/loading/index.html";
constexpr char kUnavailablePage[] = "content/html/unavailable/index.html";
constexpr std::string_view kArchiveExtension = ".zip";
/// By eHelpTopic.
constexpr std::array kHelpAnchors{"Activity", "help_lottery", "help_mart", "help_invite_learn", ""};

// The numbers tie each name bound in bindContentButtons to its callback.
enum ContentButton : unsigned { kAdventure = 0, kContract = 1, kFindFriend = 3 };

void openPage(const std::string& file, const std::string& anchor) {
    iWebBinding& web = *GetWebBinding();
    // Drops the bindings of the page before, so callers must bind the close button after this
    // function, not ahead of it.
    web.ClearAllBind();
    web.SetCloseButtonVisible(true);
    web.BindWeb(engine::FileSystem::instance().fullPath(file), anchor, true);
}

/// The links that lead from any content page into the game.
void bindContentButtons(iWebBinding& web) {
    web.BindButtonPara(kAdventure, "Adventure");
    web.BindButtonPara(kContract, "Contract");
    web.BindButtonPara(kFindFriend, "FindFriend");
    cActivityViewManager* pages = cActivityViewManager::getInstance();
    web.SetButtonlPara(kAdventure, {pages, &cActivityViewManager::WebBtnAdventure});
    web.SetButtonlPara(kContract, {pages, &cActivityViewManager::WebBtnContract});
    web.SetButtonlPara(kFindFriend, {pages, &cActivityViewManager::WebBtnFindFriend});
}

/// The archive was asked for as the page's name and ".zip", so only that ending comes off: a page name may hold a ".".
std::string pageOf(const strResInfo& archive) {
    const std::string& name = archive.name;
    // "news.v2.zip" has 11 characters and keeps the first 7, "news.v2". A name without the ending
    // is returned whole.
    return name.ends_with(kArchiveExtension) ? name.substr(0, name.size() - kArchiveExtension.size()) : name;
}

}  // namespace

void cWebViewManager::ShowHelpWeb(eHelpTopic topic) {
    const auto index = static_cast<size_t>(topic);
    if (index >= kHelpAnchors.size()) return;
    m_currentPage = kHelpPage;
    // Ends any wait, so an archive that arrives later does not cover the help.
    m_state = State::Idle;
    openPage(kHelpPage, kHelpAnchors[index]);
}

// Leaves m_currentPage alone: whoever calls this must have set the page to wait for, or
// isWaitingFor will not recognise the answer.
void cWebViewManager::ShowLoadingWeb() {
    openPage(kLoadingPage, "");
    GetWebBinding()->SetButtonlPara(kWebCloseId, {this, &cWebViewManager::WebCallBack});
    m_state = State::Loading;
}

void cWebViewManager::ShowUnavailableWeb() {
    openPage(kUnavailablePage, "");
    GetWebBinding()->SetButtonlPara(kWebCloseId, {this, &cWebViewManager::WebCallBack});
    m_state = State::Idle;
}

void cWebViewManager::ShowActivityWeb(int activityId) {
    m_state = State::Idle;
    if (auto* pages = cActivityViewManager::getInstance()) pages->ShowActivityIntroduce(activityId);
}

bool cWebViewManager::ShowWeb(const std::string& name, unsigned mask, const PageCallback& callback) {
    // Registered before the name is checked, so that the refusal below reaches this callback as
    // well.
    AddEvent(name, mask, callback);
    // The name comes from a server.
    if (!engine::staysBelowRoot(name)) {
        FireEvent(kWebFailed, name);
        return false;
    }
    // Set before the loading page and the request, since the answer is matched against it.
    m_currentPage = name;
    if (g_GetResouceManager()->HaveResouce(name)) {
        WebLoadSuccess(name);
        return true;
    }
    ShowLoadingWeb();
    return g_GetResouceManager()->LoadRescouce(this, name + std::string(kArchiveExtension));
}

void cWebViewManager::AddEvent(const std::string& name, unsigned mask, const PageCallback& callback) {
    // An incomplete registration is ignored and leaves an earlier one for the page in force, so
    // ShowWeb with a name alone keeps the present listener.
    if (!name.empty() && mask != 0 && callback) m_callbacks[name] = {mask, callback};
}

bool cWebViewManager::OnSuccess(cLoadDelegate*, const strResInfo& info) {
    // If the player has closed the loading page or opened another, the archive is kept but nothing
    // pops up.
    if (const std::string page = pageOf(info); isWaitingFor(page)) WebLoadSuccess(page);
    return true;
}

bool cWebViewManager::OnError(cLoadDelegate*, const strResInfo& info, unsigned) {
    const std::string page = pageOf(info);
    if (!isWaitingFor(page)) return true;
    // The callback may itself open another page, which is why the wait is checked a second time
    // afterwards.
    FireEvent(kWebFailed, page);
    // The loading page says that the page will open by itself, which it now never will.
    if (isWaitingFor(page)) ShowUnavailableWeb();
    return true;
}

void cWebViewManager::WebLoadSuccess(const std::string& name) {
    m_state = State::Idle;
    iWebBinding& web = *GetWebBinding();
    web.ClearAllBind();
    const std::string file = name + "/index.html";
    // The folder may be there without its index page. That counts as a failure: the listener hears
    // of it first, then the player sees the unavailable page.
    if (!g_GetResouceManager()->HaveResouce(file)) {
        FireEvent(kWebFailed, name);
        return ShowUnavailableWeb();
    }

    FireEvent(kWebShown, name);
    web.BindWeb(engine::FileSystem::instance().fullPath(file), "", true);
    web.SetCloseButtonVisible(true);
    bindContentButtons(web);
    // Looked up after the event, as the callback may have replaced its own registration. A mask of
    // 5 contains kWebClosed (4) and gets the close button bound; a mask of 3 does not.
    const auto listener = m_callbacks.find(name);
    if (listener != m_callbacks.end() && (listener->second.mask & kWebClosed)) {
        web.SetButtonlPara(kWebCloseId, {this, &cWebViewManager::WebCallBack});
    }
}

void cWebViewManager::WebCallBack() {
    // Set before the event goes out: it ends the wait for a page closed while loading, and a page
    // that the callback opens can then set its own state.
    m_state = State::ClosedByPlayer;
    FireEvent(kWebClosed, m_currentPage);
}

void cWebViewManager::FireEvent(eWebShowEvent event, const std::string& name) {
    const auto listener = m_callbacks.find(name);
    if (listener == m_callbacks.end() || !(listener->second.mask & event)) return;
    // The record lives on the stack, so a callback must copy what it wants to keep beyond the
    // call.
    stWebEvent record{event, name};
    listener->second.callback(nullptr, &record);
}
