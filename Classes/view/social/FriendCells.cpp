#include "Classes/view/social/FriendCells.h"

#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/logic/social/cMsgBoardLogic.h"
#include "Classes/model/social/cFriend.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/social/SocialViews.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"
#include "tavixsupport/ui/layout/cSGUIReaderEx.h"

namespace social {
namespace {

constexpr char kFriendLayout[] = "friend_infocell.json";
constexpr char kVisitorLayout[] = "friend_msgBoard_infocell.json";
constexpr engine::Size kFriendCell{640, 195};
/// A player who logged in no longer ago than this counts as online.
constexpr int kOnlineSeconds = 600;
constexpr engine::Color3 kOnlineGreen{109, 255, 94};

void showPlayer(const LayoutBinder& layout, int icon, const std::string& name, int level) {
    addHead(layout, "roleiconPanel", icon);
    layout.setText("rolenameLabel", name);
    layout.setText("LVLabel", nsCommon::StringFormat("%s: %d", g_Text("levelE"), level));
}

void showLastLogin(const LayoutBinder& layout, int time) {
    if (const std::string elapsed = g_GetStringIntervalTime(time, kOnlineSeconds); !elapsed.empty()) {
        layout.setText("leaveTimeLabel", g_Text("FriendLastLoginTime", elapsed));
    } else {
        layout.setText("leaveTimeLabel", g_Text("FriendLogining"), kOnlineGreen);
    }
}

std::string rankText(const cFriend& record) {
    if (record.nowRank >= 1) return g_Text("Friend_Active_NowRank") + std::to_string(record.nowRank);
    return g_Text("Friend_Active_LastRank") + (record.lastRank >= 1 ? std::to_string(record.lastRank) : "--");
}

engine::Widget::Listener boardOpener(int ownerId, const std::string& name) {
    return [=] { cMsgBoardLogic::GetInstance()->RequestGetMsg(ownerId, name); };
}

void bindButtons(const LayoutBinder& layout, const cFriend& record, eFriendType type, eFriendStatue status) {
    cFriendLogic* logic = cFriendLogic::GetInstance();
    const int id = record.targetId;
    const auto offer = [&](const std::string& side, const char* captionKey, const engine::Widget::Listener& action) {
        layout.setVisible(side + "TextButton", true);
        layout.setText(side + "LabelBMFont", g_Text(captionKey));
        layout.onTap(side + "TextButton", action, id);
    };

    layout.setVisible("leftTextButton", false);
    if (status == eFriendStatue::Friend) {
        offer("right", "FriendMsgboardBtn", boardOpener(id, record.targetName));
        offer("left", "FriendInfoBtn", [=] { logic->RequestGetPlayerInfo(id, type == eFriendType::Activity); });
    } else if (status == eFriendStatue::Sent) {
        offer("right", "FriendCancelBtn", [=] { logic->RequestRemoveInvite(type, id); });
    } else if (status == eFriendStatue::Received) {
        offer("right", "FriendAcceptBtn", [=] { logic->RequestAgreeInvite(type, id); });
        offer("left", "FriendRefuseBtn", [=] { logic->RequestRefuseInvite(type, id); });
    } else {
        offer("right", "FriendInviteBtn", [=] { logic->RequestAddInvite(type, id); });
    }
}

}  // namespace

engine::Node* AddFrindNode(const cFriend& record, eFriendType type, eFriendStatue status, engine::Node& list) {
    engine::Node* cell = engine::Node::create();
    const LayoutBinder layout = loadCell(*cell, kFriendCell, g_GetUIFriendName(kFriendLayout), &list);
    showPlayer(layout, record.icon, record.targetName, record.level);
    showLastLogin(layout, record.lastLoginTime);
    layout.setVisible("activity_rankLabel", type == eFriendType::Activity);
    layout.setText("activity_rankLabel", rankText(record));
    bindButtons(layout, record, type, status);
    return cell;
}

engine::Node* AddMsgLeaverInfoNode(const strMsgLeaverInfo& visitor, engine::Node& list) {
    engine::Node* cell = engine::Node::create();
    const LayoutBinder layout = loadCell(*cell, kVisitorSlot, g_GetUIFriendName(kVisitorLayout), &list);
    showPlayer(layout, visitor.icon, visitor.name, visitor.level);
    layout.setText("timeinfoLabel", g_GetStringYMDHM(visitor.lastTime));
    layout.onTap("checkTextButton", boardOpener(visitor.targetId, visitor.name), visitor.targetId);
    return cell;
}

void purgeFriendCellLayouts() {
    for (const char* name : {kFriendLayout, kVisitorLayout}) {
        cSGUIReaderEx::shareReader()->purgeAnalyseFromFile(g_GetUIFriendName(name).c_str());
    }
}

}  // namespace social
