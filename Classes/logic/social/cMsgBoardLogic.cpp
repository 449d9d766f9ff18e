/*
 * Sends the message board requests, keeps the entries and visitors that come back, and has the
 * views redraw. A request is submitted with a callback wrapped by g_ForThisPlayer, and the reply
 * goes to the matching Deal method, which updates the stored data before it touches a view. The
 * current owner's id ties the two halves together: it is set before the request leaves, and a
 * board that arrives for another owner is dropped. The page can be gone by the time a reply comes,
 * so the reply handlers test for it first.
 */
#include "Classes/logic/social/cMsgBoardLogic.h"

#include "Classes/logic/PlayerReply.h"
#include "Classes/logic/social/ServerNotes.h"
#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/net/RoutingTag.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/social/SocialViews.h"
#include "Classes/view/social/cMsgBoardNode.h"
#include "engine/core/Immortal.h"

namespace {

constexpr eHttpServices kService = eHttpServices::PlayerMessage;

enum class Kind { Board, Post, Visitors };

// The id comes first and the text after the "#": player 7 with the text "hi" adds "7#hi" to the
// tag.
std::string tagOf(Kind kind, int playerId, const std::string& text) {
    return ComposeTag(kService, kind, std::to_string(playerId) + "#" + text);
}

}  // namespace

cMsgBoardLogic* cMsgBoardLogic::GetInstance() {
    return &engine::renewable<cMsgBoardLogic>();
}

cMsgBoardLogic::cMsgBoardLogic() = default;
cMsgBoardLogic::~cMsgBoardLogic() = default;

// Pairs with ClearLogicData, which has to name the same push id and the same method to undo this
// registration.
void cMsgBoardLogic::IniLogicData() {
    m_unreadCount = 0;
    KxServiceWrapper::getInstance()->registerCallback(pushId::kUnreadBoardMessages,
                                                      {this, &cMsgBoardLogic::onMsgTipCount});
}

void cMsgBoardLogic::ClearLogicData() {
    m_entries.clear();
    m_visitors.clear();
    m_unreadCount = 0;
    KxServiceWrapper::getInstance()->unregisterCallback(pushId::kUnreadBoardMessages,
                                                        {this, &cMsgBoardLogic::onMsgTipCount});
}

bool cMsgBoardLogic::ClearView() {
    if (m_page) m_page->removeFromParent();
    m_page.reset();
    return true;
}

bool cMsgBoardLogic::ClearUselessView() {
    dropIfDetached(m_page);
    return true;
}

// Reuses the page while it is still in the scene. The detached one is dropped first, as a
// reference left from a closed page would otherwise count as open and nothing would be shown.
bool cMsgBoardLogic::IniMsgBoardNode() {
    dropIfDetached(m_page);
    if (m_page) return true;
    m_page = cMsgBoardNode::Create();
    return g_AddToRunningScene(m_page, social::kPageZOrder);
}

bool cMsgBoardLogic::RequestGetMsg(int ownerId, const std::string& name) {
    // The board changes hands now, so that a late or failed reply cannot leave the player writing to the last owner.
    if (std::exchange(m_ownerId, ownerId) != ownerId) m_entries.clear();
    // Looked up among the loaded visitors, so an empty name can be filled in only after their list
    // has come.
    const strMsgLeaverInfo* visitor = GetMsgLeaverInfoById(ownerId);
    // Kept as asked for, not read back from the tag: a "#" in the name would cut it there, and a board whose owner
    // has no name would never load.
    m_ownerName = name.empty() && visitor ? visitor->name : name;
    if (!IniMsgBoardNode()) return false;
    // Draws before the reply: another owner's board starts empty, while the same owner's entries
    // stay on show until the new ones replace them.
    m_page->UpdateMsgBoard();

    // The owner's id is captured by value so that the reply can be matched. If board 5 is asked
    // for and then board 8, the reply for 5 finds 8 as the current owner and is ignored.
    GetPlayerCmd(kService, "getPlayerMessage")
        ->AddParam(ownerId)
        ->Submit(tagOf(Kind::Board, ownerId, m_ownerName),
                 g_ForThisPlayer([=, this](Json board) { DealGetMsg(ownerId, board); }));
    return true;
}

void cMsgBoardLogic::DealGetMsg(int ownerId, Json board) {
    if (!board.exists() || ownerId != m_ownerId) return;
    // Assigned rather than appended, so loading a board again does not double its entries.
    // Messages and applications are loaded apart, each with its own limit of 200, so together they
    // can reach 400.
    m_entries =
        loadRecords<strMsgBoard>(board["playerMessage"], kMostEntries, "board messages", strMsgBoard::Type::Message);
    const auto applications = loadRecords<strMsgBoard>(board["playerApply"], kMostEntries, "board applications",
                                                       strMsgBoard::Type::FriendApplication);
    m_entries.insert(m_entries.end(), applications.begin(), applications.end());
    // Ascending times give the oldest-first order that GetMsgBoard promises. The sort is stable,
    // so a message stays ahead of an application with the same time.
    std::ranges::stable_sort(m_entries, {}, &strMsgBoard::createTime);
    if (m_page) m_page->UpdateMsgBoard();
}

bool cMsgBoardLogic::RequestAddMsg(int ownerId, const std::string& text) {
    if (text.empty()) return false;
    GetPlayerCmd(kService, "addPlayerMessage")
        ->AddParam(ownerId)
        ->AddParam(text)
        ->Submit(tagOf(Kind::Post, g_GetPlayerId(), text), g_ForThisPlayer({this, &cMsgBoardLogic::DealAddMsg}));
    return true;
}

// Shows the new entry without fetching the board again: the text is taken from the reply, the
// writer's details from the local player data.
void cMsgBoardLogic::DealAddMsg(Json result) {
    if (!result.exists()) return;
    strMsgBoard& entry = m_entries.emplace_back();
    entry.playerName = g_GetPlayerData()->playerName;
    entry.content = result["content"].text();
    entry.playerId = g_GetPlayerId();
    entry.level = g_GetHeroLevel();
    entry.icon = g_GetPlayerHeroIcon();
    entry.createTime = static_cast<int>(g_GetCurTime());
    if (m_page) m_page->UpdateMsgBoard();
    g_ShowServerTip(result["status"]);
}

bool cMsgBoardLogic::RequestGetMsgLeaverInfo() {
    return GetPlayerCmd(kService, "getTargetMessageList")
        ->Submit(ComposeTag(kService, Kind::Visitors), g_ForThisPlayer({this, &cMsgBoardLogic::DealGetMsgLeaverInfo}));
}

void cMsgBoardLogic::DealGetMsgLeaverInfo(Json list) {
    m_visitors = loadRecords<strMsgLeaverInfo>(list, kMostVisitors, "board visitors");
    if (!list.exists()) return;
    // Descending, so that index 0 is the latest visitor.
    std::ranges::stable_sort(m_visitors, std::greater{}, &strMsgLeaverInfo::lastTime);
    // Reset only once a list has arrived; after a failed reply the count stays.
    m_unreadCount = 0;
    cFriendLogic::GetInstance()->UpdateMsgLeaverInfo();
}

// A negative index turns into a huge unsigned number and so gives null as well. The pointer leads
// into the vector and must not be kept across a load or a new post.
const strMsgBoard* cMsgBoardLogic::GetMsgBoard(unsigned index) const {
    return index < m_entries.size() ? &m_entries[index] : nullptr;
}

const strMsgLeaverInfo* cMsgBoardLogic::GetMsgLeaverInfo(unsigned index) const {
    return index < m_visitors.size() ? &m_visitors[index] : nullptr;
}

const strMsgLeaverInfo* cMsgBoardLogic::GetMsgLeaverInfoById(int id) const {
    return findRecord(m_visitors, &strMsgLeaverInfo::targetId, id);
}

// The pushed number replaces the stored one and is not added to it.
void cMsgBoardLogic::onMsgTipCount(const KxProtocol& message) {
    m_unreadCount = g_GetPushedCount(message);
}
