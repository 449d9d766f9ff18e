/*
 * Fetches the list of servers, keeps the player's choice and loads the chosen server's details
 * into the client's configuration. A timer repeats the list request until a list is accepted. A
 * refusal is kept in m_versionError, and while it stands, entering shows that message and then
 * quits. Once the details are accepted, the login layer takes this layer's place.
 */
#include "Classes/view/login/cSelectServerLayer.h"

#include "Classes/app/ServerConfig.h"
#include "Classes/logic/login/RecentServers.h"
#include "Classes/net/cHttpCmd.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/common/cMessageBoxTip.h"
#include "Classes/view/login/HelloWorld.h"
#include "Classes/view/login/cServersListLayer.h"
#include "engine/scene/Director.h"
#include "tavixsupport/bridge/UMAnalytics.h"
#include "tavixsupport/http/WWHttp.h"
#include "tavixsupport/resource/cResourceManager.h"

namespace {

constexpr float kListRetryInterval = 30;

}  // namespace

cSelectServerLayer::~cSelectServerLayer() {
    GetUMAnalytics()->EndEvent("SelectServerTime");
}

bool cSelectServerLayer::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("SelectServer.json"));
    m_layout.onTap("btShowServers", this, &cSelectServerLayer::showServerList);
    m_layout.onTap("btEnterGame", this, &cSelectServerLayer::enter);
    // Name and badge stay hidden until UpdateServerInfo has a server to show.
    m_layout.setVisible("lbServerName", false);
    m_layout.setVisible("ivStatues", false);
    // Leaving here keeps the next line from using a label that the layout lacks.
    if (!m_layout.complete()) return false;
    m_layout.label("lbServerName")->setFontName(kPlainFont);

    // Compression stays off for the list and the details; onServerDetails turns it on once the
    // details are accepted.
    g_SetRequestCompression(false);
    GetUMAnalytics()->BeginEvent("SelectServerTime");
    GetUMAnalytics()->RecordEvent("SelectServer");
    QueryServers();
    schedule({this, &cSelectServerLayer::retryServers}, kListRetryInterval);
    return true;
}

// The parameters are appended to the address as they are, so they must bring their own "?".
void cSelectServerLayer::query(const std::string& tag, const std::string& parameters, const ReplyCallback& callback) {
    const std::string url = ServerConfig::getInstance()->GetServerUrl(eNetworkHttpServerType::ServerList) + parameters;
    Singleton<WWHttp>::getInstance()->httpGet(tag, url, queueCallback(callback));
}

void cSelectServerLayer::QueryServers() {
    query("getServersName", "?index=0&v=" + g_Text("ClientVersion"), {this, &cSelectServerLayer::onServerList});
}

void cSelectServerLayer::retryServers() {
    // Has to stay a named local: it lives until the method ends and so covers the request below.
    const WWHttp::QuietRequests quiet;
    QueryServers();
}

void cSelectServerLayer::onServerList(const Reply& reply) {
    if (!reply.parsed()) return;
    // The timer keeps running after a refusal or an unreadable reply, so a later list can still be
    // accepted.
    if (!reply.ok()) {
        reply.root().read("msg", m_versionError);
        return;
    }
    // A list that follows a refusal means the server takes this version after all, so entering must not quit.
    m_versionError.clear();
    m_servers.LoadJson(reply.root());
    unschedule({this, &cSelectServerLayer::retryServers});

    const auto recent = g_GetRecentServers();
    // The front of the recent servers is preferred, the recommended one serves when there are
    // none. A null result leaves the choice as it was.
    UpdateServerInfo(recent.empty() ? m_servers.GetRecommentServer() : m_servers.GetServerInfo(recent.front()));
}

void cSelectServerLayer::UpdateServerInfo(const stServerInfo* server) {
    if (!server) return;
    // Name and index are copied, so the choice doesn't depend on the entry in m_servers staying
    // where it is.
    m_chosenName = server->name;
    m_chosenIndex = server->index;
    m_layout.setText("lbServerName", server->name);
    m_layout.setVisible("lbServerName", true);
    m_layout.setImage("ivStatues", server->badge());
    m_layout.setVisible("ivStatues", true);
}

void cSelectServerLayer::showServerList() {
    cServersListLayer* list = cServersListLayer::create();
    if (!list) return;
    list->ShowServers(m_servers);
    // The entry's name is the key back into m_servers, so the list must name its buttons after
    // their servers.
    list->RegisterSelectCallBack(
        {this, [this](engine::Widget* entry) { UpdateServerInfo(m_servers.GetServerInfo(entry->name())); }});
    addChild(list);
}

void cSelectServerLayer::enter() {
    if (m_versionError.empty()) {
        query("getServersDetailed", nsCommon::StringFormat("?index=%d", m_chosenIndex),
              {this, &cSelectServerLayer::onServerDetails});
        // The store logins send this index later as their last parameter.
        g_SetServerIndex(m_chosenIndex);
    } else if (cMessageBoxTip* box = cMessageBoxTip::create()) {
        box->SetInfo(m_versionError, [] { engine::Director::instance().end(); });
        addChild(box);
    }
}

void cSelectServerLayer::onServerDetails(const Reply& reply) {
    // After a double press on enter, the first good answer removes this layer; a second one finds
    // no parent and must not add another login layer.
    if (!parent()) return;
    // Said to the player, or a press of enter on a server with unusable details would go unanswered.
    if (!ServerConfig::getInstance()->onHttpRequestCompleted(reply.root()))
        return g_ShowToast("server_details_unusable");
    g_SetRequestCompression(true);
    // The parent and m_chosenName are needed before removeFromParent, which may end this layer's
    // life, so the removal comes last.
    if (HelloWorld* login = HelloWorld::create()) parent()->addChild(login);
    g_RememberServer(m_chosenName);
    nsTavixsuport::g_GetResouceManager()->UpdateRes();
    removeFromParent();
}
