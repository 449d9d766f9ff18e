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

/// Whom a cell's buttons are about.
struct Target {
    int id;
    std::string name;
    eFriendType type = eFriendType::Normal;

    void onSearchMsgBoard() const { cMsgBoardLogic::GetInstance()->RequestGetMsg(id, name); }
    void onFriendInfoClick() const {
        cFriendLogic::GetInstance()->RequestGetPlayerInfo(id, type == eFriendType::Activity);
    }
    void onFriendCancelClick() const { cFriendLogic::GetInstance()->RequestRemoveInvite(type, id); }
    void onFriendAcceptClick() const { cFriendLogic::GetInstance()->RequestAgreeInvite(type, id); }
    void onFriendRefuseClick() const { cFriendLogic::GetInstance()->RequestRefuseInvite(type, id); }
    void onFriendInviteClick() const { cFriendLogic::GetInstance()->RequestAddInvite(type, id); }
};

struct CellButton {
    const char* captionKey = nullptr;
    void (Target::*action)() const = nullptr;
};

/// For each status, in order.
constexpr struct {
    CellButton right;
    CellButton left;
} kCellButtons[] = {
    {{"FriendMsgboardBtn", &Target::onSearchMsgBoard}, {"FriendInfoBtn", &Target::onFriendInfoClick}},
    {{"FriendCancelBtn", &Target::onFriendCancelClick}, {}},
    {{"FriendAcceptBtn", &Target::onFriendAcceptClick}, {"FriendRefuseBtn", &Target::onFriendRefuseClick}},
    {{"FriendInviteBtn", &Target::onFriendInviteClick}, {}},
};

void bindButton(const LayoutBinder& layout, const char* name, const char* caption, CellButton button,
                const Target& target) {
    layout.setVisible(name, button.action != nullptr);
    if (!button.action) return;
    layout.setText(caption, g_Text(button.captionKey));
    layout.onTap(
        name, [=] { (target.*button.action)(); }, target.id);
}

}  // namespace

engine::Node* AddFrindNode(const cFriend& record, eFriendType type, eFriendStatue status, engine::Node& list) {
    engine::Node* cell = engine::Node::create();
    const LayoutBinder layout = loadCell(*cell, kFriendCell, g_GetUIFriendName(kFriendLayout), &list);
    showPlayer(layout, record.icon, record.targetName, record.level);
    showLastLogin(layout, record.lastLoginTime);
    layout.setVisible("activity_rankLabel", type == eFriendType::Activity);
    layout.setText("activity_rankLabel", rankText(record));
    const Target target{record.targetId, record.targetName, type};
    const auto& buttons = kCellButtons[static_cast<int>(status)];
    bindButton(layout, "rightTextButton", "rightLabelBMFont", buttons.right, target);
    bindButton(layout, "leftTextButton", "leftLabelBMFont", buttons.left, target);
    return cell;
}

engine::Node* AddMsgLeaverInfoNode(const strMsgLeaverInfo& visitor, engine::Node& list) {
    engine::Node* cell = engine::Node::create();
    const LayoutBinder layout = loadCell(*cell, kVisitorSlot, g_GetUIFriendName(kVisitorLayout), &list);
    showPlayer(layout, visitor.icon, visitor.name, visitor.level);
    layout.setText("timeinfoLabel", g_GetStringYMDHM(visitor.lastTime));
    const Target target{visitor.targetId, visitor.name};
    layout.onTap(
        "checkTextButton", [=] { target.onSearchMsgBoard(); }, target.id);
    return cell;
}

void purgeFriendCellLayouts() {
    for (const char* name : {kFriendLayout, kVisitorLayout}) {
        cSGUIReaderEx::shareReader()->purgeAnalyseFromFile(g_GetUIFriendName(name).c_str());
    }
}

}  // namespace social
