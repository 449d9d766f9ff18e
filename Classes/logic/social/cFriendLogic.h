#pragma once

#include <map>
#include <utility>

#include "Classes/logic/cBaseLogic.h"
#include "Classes/model/social/FriendTypes.h"
#include "Classes/net/CoalescedRequest.h"
#include "Classes/net/Reply.h"

struct cFriend;
class cFriendNode;
class cPlayerInfoNode;
struct KxProtocol;
struct strMsgLeaverInfo;

/// Sends the friend requests, keeps the pushed counts of waiting ones, and owns the friend page and the page of
/// another player. The lists themselves are in `g_GetFriendManager()`.
class cFriendLogic : public cBaseLogic {
public:
    static cFriendLogic* GetInstance();
    cFriendLogic();
    ~cFriendLogic() override;

    /// Takes the "friends" of the login reply, and starts listening for pushes.
    bool DealLoginData(Json friends);
    void ClearLogicData();
    bool ClearView() override;
    bool ClearUselessView() override;

    /// How many requests wait for the player's answer.
    int GetNormalFriendTipCount() const { return m_normalTipCount; }
    int GetActivityFriendTipCount() const { return m_activityTipCount; }
    /// Both of those, and the unread messages: the badge of the button that opens the friend page.
    int pendingCount() const;
    bool SetActiveFriendNum(int count, int maximum);

    // The player's friends, as `g_GetFriendManager()` holds them.
    int GetFriendCount(eFriendType type, eFriendStatue status) const;
    const cFriend* GetFriend(eFriendType type, eFriendStatue status, int index) const;
    const cFriend* GetFriendById(eFriendType type, eFriendStatue status, int id) const;
    const cFriend* GetFriendById(eFriendType type, int id) const;
    int GetNormalFriendNum() const;
    int GetNormalFriendMaxNum() const;
    int GetActiveFriendNum() const;
    int GetActiveFriendMaxNum() const;

    // The message board's.
    bool RequestGetMsg(int ownerId, const std::string& name);
    int GetMsgLeaverInfoCount() const;
    const strMsgLeaverInfo* GetMsgLeaverInfo(unsigned index) const;

    // These open the friend page on what they ask for.
    /// Friends, or the requests sent or received.
    bool RequestFriendMsg(eFriendType type, eFriendStatue status);
    bool RequestSearchById(eFriendType type, int id);
    /// The players who may be asked to be activity friends.
    bool RequestSearchAllowMsg(eFriendType type);
    bool RequestGetMsgLeaverInfo();

    /// Opens that player's page when the answer comes. An activity friend's has no friend actions.
    bool RequestGetPlayerInfo(int targetId, bool asActivityFriend);

    bool RequestAddInvite(eFriendType type, int targetId);
    /// Withdraws a request that the player has sent.
    bool RequestRemoveInvite(eFriendType type, int targetId);
    bool RequestRefuseInvite(eFriendType type, int targetId);
    bool RequestAgreeInvite(eFriendType type, int targetId);
    bool RequestRemoveFriend(eFriendType type, int targetId);

    /// Opens the friend page, unless it is open.
    cFriendNode* GetFriendNode(eFriendType type = eFriendType::Normal, eFriendStatue status = eFriendStatue::Friend);
    bool GeneratePlayerInfoNode(int id, bool noActions, Json details);
    void UpdateFriendStatue(int id, eFriendStatue relation);
    /// Shows the visitors that have just arrived from the server.
    void UpdateMsgLeaverInfo();

private:
    struct Method;

    /// Sends what the player does about another, to the service of that type of friend.
    bool sendAbout(eFriendType type, int targetId, const Method& normal, const Method& inActivity,
                   const ReplyCallback& onReply);

    // Each of these gives what is to be done with the reply to one request.
    ReplyCallback DealGetFriend(eFriendType type, eFriendStatue status);
    ReplyCallback DealSearchByID() { return DealGetFriend(eFriendType::Normal, eFriendStatue::Stranger); }
    ReplyCallback DealRefuseInvite(eFriendType type, int targetId);
    /// The request goes as if refused: the new friend shows once the friends are asked for again.
    ReplyCallback DealAgreeInvite(eFriendType type, int targetId);
    ReplyCallback DealAddInvite(eFriendType type, int targetId);
    ReplyCallback DealRemoveInvite(eFriendType type, int targetId);
    ReplyCallback DealRemoveFriend(eFriendType type, int targetId);
    ReplyCallback DealGetPlayerInfo(int targetId, bool noActions);

    void dropFromList(eFriendType type, eFriendStatue status, int targetId, Json remark);
    void showTab(eFriendType type, eFriendTab tab);
    void showList(eFriendType type, eFriendStatue status);
    /// Asks for a list without bringing its tab forward.
    void loadList(eFriendType type, eFriendStatue status);
    /// False when there is no list of that kind to ask for.
    bool loadList(eFriendType type, eFriendStatue status, const ReplyCallback& onReply);
    /// Asks for the friends again for their count, which the page's footer shows.
    void recount(eFriendType type);
    /// Asks for a list again, and redraws it if it is in view and holds other people now. A burst of pushes asks for
    /// each list once, and once more if one came while it was on its way.
    void reloadInView(eFriendType type, eFriendStatue status);
    /// Whether the page shows this list, with no other page over it: a list that is rebuilt under another page would
    /// take its touches.
    bool listInView(eFriendType type, eFriendStatue status);
    /// After the server said that requests changed: the open page's list and the friend count are asked again, as
    /// the other side may have answered, withdrawn or accepted.
    void reloadOpenPage(eFriendType type);

    void onNormalFriendCount(const KxProtocol& message);
    void onActivityFriendCount(const KxProtocol& message);

    engine::Ref<cFriendNode> m_friendPage;
    engine::Ref<cPlayerInfoNode> m_playerPage;
    int m_normalTipCount = 0;
    int m_activityTipCount = 0;
    std::map<std::pair<eFriendType, eFriendStatue>, CoalescedRequest> m_reloads;
};
