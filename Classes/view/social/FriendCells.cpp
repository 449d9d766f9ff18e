/*
 * Fills the cells of the friend lists and of the list of message board visitors. For a friend, the
 * status picks a pair of buttons from kCellButtons, and bindButton ties each to the player's id
 * and to a weak reference to the page. A tap goes through onFriendButton, which checks the player
 * against the list shown at that moment before it sends a request. The message board button skips
 * that check and needs only the id and the name in the cell.
 */
#include "Classes/view/social/FriendCells.h"

#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/logic/social/cMsgBoardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/social/cFriend.h"
#include "Classes/model/social/cFriendManager.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/social/SocialViews.h"
#include "Classes/view/social/cFriendNode.h"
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

// An empty text from g_GetStringIntervalTime is taken to mean that the player is online, and the
// green line is shown.
void showLastLogin(const LayoutBinder& layout, int time) {
    if (const std::string elapsed = g_GetStringIntervalTime(time, kOnlineSeconds); !elapsed.empty()) {
        layout.setText("leaveTimeLabel", g_Text("FriendLastLoginTime", elapsed));
    } else {
        layout.setText("leaveTimeLabel", g_Text("FriendLogining"), kOnlineGreen);
    }
}

// Ranks start at 1, and a lower value means that there is none. With nowRank 0 and lastRank 7 the
// text shows the last rank, 7; with both at 0 it shows "--".
std::string rankText(const cFriend& record) {
    if (record.nowRank >= 1) return g_Text("Friend_Active_NowRank") + std::to_string(record.nowRank);
    return g_Text("Friend_Active_LastRank") + (record.lastRank >= 1 ? std::to_string(record.lastRank) : "--");
}

/// What a cell's button asks for the player of its tag.
enum class Ask { None, MsgBoard, Info, Answer };

struct CellButton {
    // Null means that the cell has no such button, and bindButton hides the widget.
    const char* captionKey = nullptr;
    Ask ask = Ask::None;
    // Of an answer: the one list in which it may be given, and the request that gives it.
    eFriendStatue onlyIn = eFriendStatue::None;
    // Must be set when ask is Answer, as onFriendButton calls it without a check for null.
    bool (cFriendLogic::*request)(eFriendType, int) = nullptr;
};

/// For each status, in order.
constexpr struct {
    // AddFrindNode uses the status as an index into this table, so the order of the rows must
    // match the values of eFriendStatue, and a new status needs a row here.
    CellButton right;
    CellButton left;
} kCellButtons[] = {
    {{"FriendMsgboardBtn", Ask::MsgBoard}, {"FriendInfoBtn", Ask::Info}},
    {{"FriendCancelBtn", Ask::Answer, eFriendStatue::Sent, &cFriendLogic::RequestRemoveInvite}, {}},
    {{"FriendAcceptBtn", Ask::Answer, eFriendStatue::Received, &cFriendLogic::RequestAgreeInvite},
     {"FriendRefuseBtn", Ask::Answer, eFriendStatue::Received, &cFriendLogic::RequestRefuseInvite}},
    {{"FriendInviteBtn", Ask::Answer, eFriendStatue::Stranger, &cFriendLogic::RequestAddInvite}, {}},
};

/// The board of the player named beside the button.
void onSearchMsgBoard(const LayoutBinder& cell, int id) {
    // The name is read from the label at the time of the tap.
    cMsgBoardLogic::GetInstance()->RequestGetMsg(id, cell.text("rolenameLabel"));
}

/// Acts on the player of the tag as the list that the page shows now holds them, and only when it holds them.
void onFriendButton(const cFriendNode& page, const CellButton& button, int id) {
    const eFriendType type = page.GetFriendType();
    const eFriendStatue status = g_GetFriendStatueByTab(page.GetFriendTab());
    // The page may have changed its tab since the cell was built, so the id is looked up in the
    // list shown now, and a player who is no longer in it is ignored.
    if (!g_GetFriendManager()->GetFriendById(type, status, id)) return;

    cFriendLogic& logic = *cFriendLogic::GetInstance();
    if (button.ask == Ask::Info) logic.RequestGetPlayerInfo(id, type == eFriendType::Activity);
    // An answer also needs the list it was made for. An accept button built for Received does
    // nothing once the page shows Stranger, even if the same player is found there. The request is
    // a member pointer taken from the table and called on the logic.
    if (button.ask == Ask::Answer && status == button.onlyIn) (logic.*button.request)(type, id);
}

void bindButton(const LayoutBinder& layout, const char* name, const char* caption, CellButton button,
                const cFriendNode& page, int id) {
    const std::string text = button.captionKey ? g_Text(button.captionKey) : std::string();
    layout.setVisible(name, !text.empty());
    if (text.empty()) return;
    layout.setText(caption, text);
    // The tap handler can outlive the page, so it holds the page weakly and tests it before use.
    // The button and the layout are copied into the handler, as the parameters end with this call.
    const engine::Weak<const cFriendNode> shown = &page;
    layout.onTap(
        name,
        [=] {
            // Handled before the page is tested, so the board can be opened without it.
            if (button.ask == Ask::MsgBoard) return onSearchMsgBoard(layout, id);
            if (shown) onFriendButton(*shown, button, id);
        },
        id);
}

}  // namespace

// The id of the player goes into both buttons, so a tap works from the id and not from the record,
// which need not stay alive.
engine::Node* AddFrindNode(const cFriend& record, eFriendType type, eFriendStatue status, const cFriendNode& page,
                           engine::Node& list) {
    engine::Node* cell = engine::Node::create();
    const LayoutBinder layout = loadCell(*cell, kFriendCell, g_GetUIFriendName(kFriendLayout), &list);
    showPlayer(layout, record.icon, record.targetName, record.level);
    showLastLogin(layout, record.lastLoginTime);
    // The rank has a meaning only among activity friends, so the label is hidden for other types.
    layout.setVisible("activity_rankLabel", type == eFriendType::Activity);
    layout.setText("activity_rankLabel", rankText(record));
    const auto& buttons = kCellButtons[static_cast<int>(status)];
    bindButton(layout, "rightTextButton", "rightLabelBMFont", buttons.right, page, record.targetId);
    bindButton(layout, "leftTextButton", "leftLabelBMFont", buttons.left, page, record.targetId);
    return cell;
}

engine::Node* AddMsgLeaverInfoNode(const strMsgLeaverInfo& visitor, engine::Node& list) {
    engine::Node* cell = engine::Node::create();
    const LayoutBinder layout = loadCell(*cell, kVisitorSlot, g_GetUIFriendName(kVisitorLayout), &list);
    showPlayer(layout, visitor.icon, visitor.name, visitor.level);
    layout.setText("timeinfoLabel", g_GetStringYMDHM(visitor.lastTime));
    // The handler takes copies of the layout and the id, so it does not depend on the visitor
    // record after this call.
    layout.onTap(
        "checkTextButton", [layout, id = visitor.targetId] { onSearchMsgBoard(layout, id); }, visitor.targetId);
    return cell;
}

// Drops what the layout reader keeps of the two cell files. The names are the same constants that
// the cells are loaded with, so a further cell layout has to be added to this list too.
void purgeFriendCellLayouts() {
    for (const char* name : {kFriendLayout, kVisitorLayout}) {
        cSGUIReaderEx::shareReader()->purgeAnalyseFromFile(g_GetUIFriendName(name).c_str());
    }
}

}  // namespace social
