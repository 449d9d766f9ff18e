/*
 * Sends the requests about normal and activity friends, and turns replies and pushes into changes
 * of the friend manager's lists and of two pages. A player's action goes to a service with a reply
 * callback made by one of the Deal methods, which as a rule changes the manager's list first and
 * then redraws from it. A push takes another path: it stores a badge count, then asks again,
 * through m_reloads, for lists that the open page depends on. Requests to the activity service go
 * out only while activityWithFriends finds an activity. DealLoginData must run before pushes reach
 * this object.
 */
#include "Classes/logic/social/cFriendLogic.h"

#include "Classes/logic/PlayerReply.h"
#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/social/ServerNotes.h"
#include "Classes/logic/social/cMsgBoardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/social/cFriendManager.h"
#include "Classes/net/KxServiceWrapper.h"
#include "Classes/net/Reply.h"
#include "Classes/net/RoutingTag.h"
#include "Classes/net/iHttpCmd.h"
#include "Classes/util/Nodes.h"
#include "Classes/view/social/SocialViews.h"
#include "Classes/view/social/cFriendNode.h"
#include "Classes/view/social/cPlayerInfoNode.h"
#include "common/text/StringUtils.h"
#include "engine/core/Immortal.h"

namespace {

/// The requests, as their tags number them.
enum class Kind {
    // The order matters: tagOf takes all kinds before ActivityList for requests to the Friends
    // service. A new normal kind belongs above that entry, a new activity kind below it.
    List,
    SearchById,
    Invite,
    Withdraw,
    Refuse,
    Agree,
    Remove,
    PlayerInfo,
    ActivityList,
    ActivityCandidates,
    ActivityInvite,
    ActivityWithdraw,
    ActivityRefuse,
    ActivityAgree,
};

// Builds a tag from the service, the kind and two values that tell requests of one kind apart. For
// example, PlayerInfo with target 42 and asActivityFriend true ends in "42_1", under the Friends
// service. Both values must convert to int, as enums, ids and bools do.
template <class First, class Second>
std::string tagOf(Kind kind, First first, Second second) {
    return ComposeTag(kind < Kind::ActivityList ? eHttpServices::Friends : eHttpServices::ActivityFriend, kind,
                      nsCommon::StringFormat("%d_%d", static_cast<int>(first), static_cast<int>(second)));
}

/// The current activity, if it is of a kind that has friends.
const cActivity* activityWithFriends() {
    const cActivity* activity = cActivityLogic::getInstance()->GetCurrentActivity();
    if (!activity) return nullptr;
    // Null means either no activity or one of another kind, so callers need just one test before
    // they use activityId.
    return activity->kind == eActivityKind::BossHunt || activity->kind == eActivityKind::Tower ? activity : nullptr;
}

}  // namespace

// Pairs a tag's kind with the server method's name, so that sendAbout can be given the normal and
// the activity form of one action. The name is a bare pointer, which is enough because the callers
// pass string literals.
struct cFriendLogic::Method {
    Kind kind;
    const char* name;
};

cFriendLogic* cFriendLogic::GetInstance() {
    return &engine::renewable<cFriendLogic>();
}

cFriendLogic::cFriendLogic() = default;
cFriendLogic::~cFriendLogic() = default;

// Clearing first takes away the callbacks of an earlier login before the same ones are registered
// again, and starts both badge counts at 0 until a push brings figures. The result is that of
// storing the normal quota; the activity quota comes through SetActiveFriendNum.
bool cFriendLogic::DealLoginData(Json friends) {
    ClearLogicData();
    KxServiceWrapper* pushes = KxServiceWrapper::getInstance();
    pushes->registerCallback(pushId::kFriendRequests, {this, &cFriendLogic::onNormalFriendCount});
    pushes->registerCallback(pushId::kActivityFriendRequests, {this, &cFriendLogic::onActivityFriendCount});
    return g_GetFriendManager()->setQuota(eFriendType::Normal,
                                          {friends["friendsNum"].id(), friends["friendsMaxNum"].id()});
}

// Undoes what DealLoginData registered, with the same id and method pairs, so a push added there
// needs its line here as well. The entries in m_reloads stay, which is why reloadInView compares
// player ids when a reply comes.
void cFriendLogic::ClearLogicData() {
    m_normalTipCount = m_activityTipCount = 0;
    KxServiceWrapper* pushes = KxServiceWrapper::getInstance();
    pushes->unregisterCallback(pushId::kFriendRequests, {this, &cFriendLogic::onNormalFriendCount});
    pushes->unregisterCallback(pushId::kActivityFriendRequests, {this, &cFriendLogic::onActivityFriendCount});
}

bool cFriendLogic::ClearView() {
    m_playerPage.reset();
    return true;
}

bool cFriendLogic::ClearUselessView() {
    dropIfDetached(m_friendPage, m_playerPage);
    return true;
}

// Each pushed count lies between 0 and 1,000,000, so the two together add at most 2,000,000 and
// leave ample room in an int for the messages.
int cFriendLogic::pendingCount() const {
    return m_normalTipCount + m_activityTipCount + cMsgBoardLogic::GetInstance()->GetMsgBoardTipNum();
}

// With a count of -1 the && stops before setQuota: the result is false and the stored quota stays
// as it was.
bool cFriendLogic::SetActiveFriendNum(int count, int maximum) {
    // A negative figure would wrap round to a huge one.
    return count >= 0 && maximum >= 0 &&
           g_GetFriendManager()->setQuota(eFriendType::Activity,
                                          {static_cast<uint32_t>(count), static_cast<uint32_t>(maximum)});
}

int cFriendLogic::GetFriendCount(eFriendType type, eFriendStatue status) const {
    return g_GetFriendManager()->GetFriendCount(type, status);
}

const cFriend* cFriendLogic::GetFriend(eFriendType type, eFriendStatue status, int index) const {
    return g_GetFriendManager()->GetFriend(type, status, index);
}

const cFriend* cFriendLogic::GetFriendById(eFriendType type, eFriendStatue status, int id) const {
    return g_GetFriendManager()->GetFriendById(type, status, id);
}

const cFriend* cFriendLogic::GetFriendById(eFriendType type, int id) const {
    return g_GetFriendManager()->GetFriendById(type, id);
}

// Comes from the quota that the login reply filled, not from the length of a loaded list, so it
// can be shown before any list has been asked for.
int cFriendLogic::GetNormalFriendNum() const {
    return static_cast<int>(g_GetFriendManager()->quota(eFriendType::Normal).count);
}

int cFriendLogic::GetNormalFriendMaxNum() const {
    return static_cast<int>(g_GetFriendManager()->quota(eFriendType::Normal).maximum);
}

int cFriendLogic::GetActiveFriendNum() const {
    return static_cast<int>(g_GetFriendManager()->quota(eFriendType::Activity).count);
}

int cFriendLogic::GetActiveFriendMaxNum() const {
    return static_cast<int>(g_GetFriendManager()->quota(eFriendType::Activity).maximum);
}

bool cFriendLogic::RequestGetMsg(int ownerId, const std::string& name) {
    return cMsgBoardLogic::GetInstance()->RequestGetMsg(ownerId, name);
}

int cFriendLogic::GetMsgLeaverInfoCount() const {
    return cMsgBoardLogic::GetInstance()->GetMsgLeaverInfoCount();
}

const strMsgLeaverInfo* cFriendLogic::GetMsgLeaverInfo(unsigned index) const {
    return cMsgBoardLogic::GetInstance()->GetMsgLeaverInfo(index);
}

bool cFriendLogic::RequestFriendMsg(eFriendType type, eFriendStatue status) {
    // Stranger is turned away along with out-of-range values because it stands here for search
    // results and candidates, which RequestSearchById and RequestSearchAllowMsg ask for.
    if (!isBelowNone(type) || !isBelowNone(status) || status == eFriendStatue::Stranger) return false;
    showTab(type, g_GetFriendTabByStatue(status));
    loadList(type, status);
    return true;
}

void cFriendLogic::loadList(eFriendType type, eFriendStatue status) {
    loadList(type, status, DealGetFriend(type, status));
}

// The result tells whether a request went out, and reloadInView hands it on to its
// CoalescedRequest. Without an activity that has friends the && yields false before the pointer is
// used, and onReply is not called.
bool cFriendLogic::loadList(eFriendType type, eFriendStatue status, const ReplyCallback& onReply) {
    if (type == eFriendType::Normal) {
        return GetPlayerCmd(eHttpServices::Friends, "getFriendsList")
            ->AddParam(static_cast<int>(status))
            ->Submit(tagOf(Kind::List, type, status), onReply);
    }
    const cActivity* activity = activityWithFriends();
    return activity && GetPlayerCmd(eHttpServices::ActivityFriend, "getActivityFriendList")
                           ->AddParam(activity->activityId)
                           ->AddParam(static_cast<int>(status))
                           ->Submit(tagOf(Kind::ActivityList, type, status), onReply);
}

// The reply replaces the manager's Friend list even when another tab is open; only the redrawing
// of the rows depends on what is in view.
void cFriendLogic::recount(eFriendType type) {
    // The friend page redraws its count when the figure changes.
    reloadInView(type, eFriendStatue::Friend);
}

void cFriendLogic::reloadInView(eFriendType type, eFriendStatue status) {
    // Compares people by id and order alone. Going from 7, 9 to 9, 7 counts as a change and
    // rebuilds the rows; a friend whose other details changed does not.
    const auto idsOf = [type, status] {
        std::vector<int> ids;
        for (const cFriend& each : g_GetFriendManager()->list(type, status)) ids.push_back(each.targetId);
        return ids;
    };
    // The old ids must be read before Reload replaces the list, or both sides of the comparison
    // would be the new one. When Reload refuses the reply, nothing is redrawn.
    const auto onList = [=, this](Json list) {
        const std::vector<int> before = idsOf();
        if (!g_GetFriendManager()->Reload(type, status, list)) return;
        // Rebuilt only while in view, and only when its people changed: a list rebuilt for nothing would take the
        // touch that the player has begun on one of its rows.
        if (idsOf() != before && listInView(type, status)) showList(type, status);
    };
    // The player is told apart as each request goes, as the same requests serve the next login.
    const auto send = [=, this](const ReplyCallback& onReply) {
        return loadList(type, status, [onReply, player = g_GetPlayerId()](const Reply& reply) {
            if (player == g_GetPlayerId()) onReply(reply);
        });
    };
    // A failed reply ends with the error message, and the list keeps what it held.
    const auto onReply = [onList](const Reply& reply) {
        if (reply.okOrShowError()) onList(reply.msg());
    };
    // try_emplace builds a request only for a pair that has none yet; later calls keep the first
    // call's lambdas and just ask again. That works because they capture nothing but this, the
    // type and the status, which are the same for the same key. A lambda that captured anything
    // else would go on using its first value.
    m_reloads.try_emplace({type, status}, send, onReply).first->second.ask();
}

// Detached pages have to be dropped first: otherwise a closed friend page would pass for an open
// one, and a closed player page would go on hiding the list. The test of m_friendPage must also
// stay ahead of the calls on it.
bool cFriendLogic::listInView(eFriendType type, eFriendStatue status) {
    dropIfDetached(m_friendPage, m_playerPage);
    return m_friendPage && !m_playerPage && m_friendPage->GetFriendType() == type &&
           g_GetFriendStatueByTab(m_friendPage->GetFriendTab()) == status;
}

bool cFriendLogic::RequestSearchById(eFriendType type, int id) {
    if (!isBelowNone(type)) return false;
    showTab(type, eFriendTab::Search);
    // For activity friends the search tab is opened without a request; their candidates come
    // through RequestSearchAllowMsg.
    if (type == eFriendType::Normal) {
        GetCmd(eHttpServices::Friends, "findFriendById")
            ->AddParam(id)
            ->Submit(tagOf(Kind::SearchById, type, eFriendStatue::Stranger), DealSearchByID());
    }
    return true;
}

bool cFriendLogic::RequestSearchAllowMsg(eFriendType type) {
    if (type != eFriendType::Activity) return false;
    showTab(type, eFriendTab::Search);
    // The tab is already open by now, so without a fitting activity the player sees it with
    // nothing new asked for, and the result is still true.
    if (const cActivity* activity = activityWithFriends()) {
        GetPlayerCmd(eHttpServices::ActivityFriend, "allowAddActivityFriendList")
            ->AddParam(activity->activityId)
            ->Submit(tagOf(Kind::ActivityCandidates, type, eFriendStatue::Stranger),
                     DealGetFriend(type, eFriendStatue::Stranger));
    }
    return true;
}

bool cFriendLogic::RequestGetMsgLeaverInfo() {
    // An open page keeps its friend type and only changes tab. A page opened by this very call
    // starts with the default type, Normal.
    if (cFriendNode* page = GetFriendNode()) showTab(page->GetFriendType(), eFriendTab::Visitors);
    return cMsgBoardLogic::GetInstance()->RequestGetMsgLeaverInfo();
}

// Both types of friend are asked for at the Friends service. The flag does not reach the server:
// it is part of the tag, and DealGetPlayerInfo takes it as noActions for the page.
bool cFriendLogic::RequestGetPlayerInfo(int targetId, bool asActivityFriend) {
    GetPlayerCmd(eHttpServices::Friends, "findFriendInfo")
        ->AddParam(targetId)
        ->Submit(tagOf(Kind::PlayerInfo, targetId, asActivityFriend), DealGetPlayerInfo(targetId, asActivityFriend));
    return true;
}

bool cFriendLogic::RequestAddInvite(eFriendType type, int targetId) {
    return sendAbout(type, targetId, {Kind::Invite, "addFriends"}, {Kind::ActivityInvite, "createAtivityFriend"},
                     DealAddInvite(type, targetId));
}

bool cFriendLogic::RequestRemoveInvite(eFriendType type, int targetId) {
    return sendAbout(type, targetId, {Kind::Withdraw, "cancelApply"}, {Kind::ActivityWithdraw, "cancelApply"},
                     DealRemoveInvite(type, targetId));
}

bool cFriendLogic::RequestRefuseInvite(eFriendType type, int targetId) {
    // Refusing and withdrawing call the same server method. What differs is the kind in the tag
    // and the callback, which takes the player out of the Received list here and out of the Sent
    // list for a withdrawal.
    return sendAbout(type, targetId, {Kind::Refuse, "cancelApply"}, {Kind::ActivityRefuse, "cancelApply"},
                     DealRefuseInvite(type, targetId));
}

bool cFriendLogic::RequestAgreeInvite(eFriendType type, int targetId) {
    return sendAbout(type, targetId, {Kind::Agree, "agreeFriends"}, {Kind::ActivityAgree, "agreeActivityFriend"},
                     DealAgreeInvite(type, targetId));
}

bool cFriendLogic::RequestRemoveFriend(eFriendType type, int targetId) {
    if (!isBelowNone(type)) return false;
    GetPlayerCmd(eHttpServices::Friends, "removeFriends")
        ->AddParam(targetId)
        ->Submit(tagOf(Kind::Remove, type, targetId), DealRemoveFriend(type, targetId));
    return true;
}

// Picks one of the two methods by type. True means that the type was valid, not that something was
// sent: an activity action without a fitting activity sends nothing and gets no reply.
bool cFriendLogic::sendAbout(eFriendType type, int targetId, const Method& normal, const Method& inActivity,
                             const ReplyCallback& onReply) {
    if (!isBelowNone(type)) return false;
    if (type == eFriendType::Normal) {
        GetPlayerCmd(eHttpServices::Friends, normal.name)
            ->AddParam(targetId)
            ->Submit(tagOf(normal.kind, type, targetId), onReply);
    } else if (const cActivity* activity = activityWithFriends()) {
        // The target comes before the activity here, while the list requests put the activity
        // first.
        GetPlayerCmd(eHttpServices::ActivityFriend, inActivity.name)
            ->AddParam(targetId)
            ->AddParam(activity->activityId)
            ->Submit(tagOf(inActivity.kind, type, targetId), onReply);
    }
    return true;
}

// The lambda runs long after this method has returned, so it holds type and status by value. The
// page is redrawn only once Reload has accepted the list, since it would otherwise show old
// entries as the answer.
ReplyCallback cFriendLogic::DealGetFriend(eFriendType type, eFriendStatue status) {
    return g_ForThisPlayer([=, this](Json list) {
        if (g_GetFriendManager()->Reload(type, status, list)) showList(type, status);
    });
}

ReplyCallback cFriendLogic::DealRefuseInvite(eFriendType type, int targetId) {
    return g_ForThisPlayer([=, this](Json remark) { dropFromList(type, eFriendStatue::Received, targetId, remark); });
}

ReplyCallback cFriendLogic::DealAgreeInvite(eFriendType type, int targetId) {
    return g_ForThisPlayer([=, this](Json remark) {
        dropFromList(type, eFriendStatue::Received, targetId, remark);
        // The new friend joins the list only at its next request, but the count under it must not wait for that.
        recount(type);
    });
}

ReplyCallback cFriendLogic::DealAddInvite(eFriendType type, int targetId) {
    return g_ForThisPlayer([=, this](Json remark) {
        // Changes only the player page, if one is open. The manager's Sent list does not gain the
        // new request here; it has to be loaded again for that.
        if (type == eFriendType::Normal) UpdateFriendStatue(targetId, eFriendStatue::Sent);
        g_ShowServerTip(remark);
    });
}

ReplyCallback cFriendLogic::DealRemoveInvite(eFriendType type, int targetId) {
    return g_ForThisPlayer([=, this](Json remark) {
        // A reply without a message changes nothing, so the request stays in the Sent list.
        if (remark.exists()) dropFromList(type, eFriendStatue::Sent, targetId, remark);
    });
}

ReplyCallback cFriendLogic::DealRemoveFriend(eFriendType type, int targetId) {
    return g_ForThisPlayer([=, this](Json remark) {
        if (!remark.exists()) return;
        dropFromList(type, eFriendStatue::Friend, targetId, remark);
        // dropFromList does not touch the player page, so its relation has to be changed
        // separately.
        if (type == eFriendType::Normal) UpdateFriendStatue(targetId, eFriendStatue::Stranger);
    });
}

ReplyCallback cFriendLogic::DealGetPlayerInfo(int targetId, bool noActions) {
    return g_ForThisPlayer([=, this](Json details) {
        if (details.exists()) GeneratePlayerInfoNode(targetId, noActions, details);
    });
}

// Changes the local list without asking the server again. The removal must come before showList,
// as the page is redrawn from what the manager holds.
void cFriendLogic::dropFromList(eFriendType type, eFriendStatue status, int targetId, Json remark) {
    g_GetFriendManager()->RemoveFriend(type, status, targetId);
    showList(type, status);
    g_ShowServerTip(remark);
}

// Type and status count only when a page has to be created; an open page keeps its tab, which is
// why showTab sets it afterwards. A detached page is dropped first so that a new one takes its
// place. m_friendPage holds the page, and callers check the result for null.
cFriendNode* cFriendLogic::GetFriendNode(eFriendType type, eFriendStatue status) {
    dropIfDetached(m_friendPage);
    if (!m_friendPage) {
        m_friendPage = cFriendNode::Create(type, g_GetFriendTabByStatue(status));
        g_AddToRunningScene(m_friendPage, social::kPageZOrder);
    }
    return m_friendPage;
}

// The page is told not to request anything, because the callers decide that themselves; otherwise
// one tap could ask for the same list twice.
void cFriendLogic::showTab(eFriendType type, eFriendTab tab) {
    if (cFriendNode* page = GetFriendNode()) page->SetTabType(type, tab, /*switchPage=*/true, /*request=*/false);
}

// GetFriendNode creates a missing page, so this can open the page as well as redraw it. Code that
// must not open it checks listInView beforehand, as reloadInView does.
void cFriendLogic::showList(eFriendType type, eFriendStatue status) {
    if (cFriendNode* page = GetFriendNode()) page->UpdateInit(type, status);
}

bool cFriendLogic::GeneratePlayerInfoNode(int id, bool noActions, Json details) {
    // Only one player page is shown at a time. Replacing the reference alone would not take the
    // old page out of the scene.
    if (m_playerPage) m_playerPage->removeFromParent();
    m_playerPage = cPlayerInfoNode::Create(id, details, noActions);
    return g_AddToRunningScene(m_playerPage, social::kPageZOrder);
}

void cFriendLogic::UpdateFriendStatue(int id, eFriendStatue relation) {
    if (m_playerPage) m_playerPage->UpdateStatue(id, relation);
}

void cFriendLogic::UpdateMsgLeaverInfo() {
    cFriendNode* page = GetFriendNode();
    if (!page) return;
    page->UpdateInit(page->GetFriendType(), eFriendTab::Visitors);
    page->UpdateFriendTipNum();
}

// The badges are redrawn for an unreadable push too: its count has gone to 0, and they would show the old one.
void cFriendLogic::onNormalFriendCount(const KxProtocol& message) {
    // A count of -3 is stored as 0, and one of 5,000,000 as 1,000,000.
    m_normalTipCount = g_GetPushedCount(message);
    if (m_friendPage) m_friendPage->UpdateFriendTipNum();
    reloadOpenPage(eFriendType::Normal);
}

void cFriendLogic::onActivityFriendCount(const KxProtocol& message) {
    m_activityTipCount = g_GetPushedCount(message);
    // The badges are redrawn whichever type the page shows; only the reloading below depends on
    // the type.
    if (m_friendPage) m_friendPage->UpdateFriendTipNum();
    reloadOpenPage(eFriendType::Activity);
}

// Asks for nothing when the page is closed or shows the other type. At most one of the two request
// lists can be in view, so a push leads to two reloads at most: with Received open, that list and
// the friends; with the friends open, or a player page on top, just the friends.
void cFriendLogic::reloadOpenPage(eFriendType type) {
    dropIfDetached(m_friendPage);
    if (!m_friendPage || m_friendPage->GetFriendType() != type) return;
    for (const eFriendStatue requests : {eFriendStatue::Sent, eFriendStatue::Received}) {
        if (listInView(type, requests)) reloadInView(type, requests);
    }
    recount(type);
}
