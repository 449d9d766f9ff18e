/*
 * Shows one type of friend at a time, with a `SlotList` of its own for each tab. Taps mostly just
 * ask: `onSwitchTab()` goes through `SetTabType()`, which empties the new tab's list and sends a
 * request, while `changeType()` and `onSearch()` only send one. The cells come with
 * `UpdateInit()`, which reads the friend manager or the message board. `m_type` and `m_tab` both
 * start as None and `Init()` sets only the type, so `SetTabType()` has to follow before a tab is
 * current.
 */
#include "Classes/view/social/cFriendNode.h"

#include "Classes/logic/activity/cActivityLogic.h"
#include "Classes/logic/social/cFriendLogic.h"
#include "Classes/logic/social/cMsgBoardLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/model/activity/cActivityPlayerTower.h"
#include "Classes/model/social/cFriendManager.h"
#include "Classes/net/NotificationWrapper.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/view/social/FriendCells.h"
#include "Classes/view/social/SlotList.h"
#include "Classes/view/social/SocialViews.h"
#include "tavixsupport/ui/builder/MenuBuilders.h"
#include "tavixsupport/ui/layout/UITextFieldEx.h"
#include "tavixsupport/ui/view/KxTabSimpleNode.h"

using engine::Node;
using engine::Size;

namespace {

constexpr Size kTabSize{128, 59};
constexpr float kTabFontSize = 24;
constexpr engine::Point kTabBadge{103, 54};
constexpr float kButtonBadgeY = 22;
constexpr float kSearchBarGap = 20;

// The index is the value of an `eFriendTab`, so the first tab takes its label from "Friend_Tab0".
// One picture serves both states other than the normal one.
engine::MenuItem* makeTab(int index) {
    const std::string selected = g_GetUICommonName("tabBt_selected.png");
    return nsGlobalGuiFunc::GGF_AddMenuImageLableButtonByList(
        nullptr, g_Text(nsCommon::StringFormat("Friend_Tab%d", index)),
        {g_GetUICommonName("tabBt_normal.png"), selected, selected},
        {social::kTabGold, engine::colors::kWhite, engine::colors::kWhite}, kTabFontSize, {}, kTabSize, kGameFont);
}

}  // namespace

cFriendNode* cFriendNode::Create(eFriendType type, eFriendTab tab) {
    return engine::create<cFriendNode, &cFriendNode::Init>(type, tab);
}

cFriendNode::~cFriendNode() {
    // The cells' layouts stay parsed while the page lives, so that refilling a list need not parse
    // them again; they go with the page.
    social::purgeFriendCellLayouts();
}

bool cFriendNode::Init(eFriendType type, eFriendTab tab) {
    m_layout = LayoutBinder(*this, g_GetUIFriendName("friend.json")).in("FriendList_Panel");
    if (!isBelowNone(type) || !m_layout.complete()) return false;
    // Beyond the panel and the tab bar, a missing widget leaves out only what it would have shown.
    m_layout = m_layout.optional();
    m_layout.onTap("FriendList_TOP_Button", this, &cFriendNode::onJumpToMain);
    bindSearchBar();
    bindBottomBar();
    if (!addTabs()) return false;

    if (m_searchBar) m_searchBar->setVisible(tab == eFriendTab::Search);
    m_tabs->SwitchPageNode(static_cast<int>(tab));
    // The badges start at 0 and are tagged so that `UpdateFriendTipNum()` can find them through
    // their parent. They have to exist before `UpdateFriendType()` below, which sets their numbers
    // for the first time.
    for (const eFriendTab badged : {eFriendTab::Visitors, eFriendTab::Received}) {
        g_AddConnerSignNode(tabButton(badged), kTabBadge, 0, /*tagIt=*/true);
    }
    for (const engine::Widget* button : {m_normalButton, m_activityButton}) {
        if (!button) continue;
        // At the button's width and 22 up, from its lower left corner.
        const engine::Rect area = button->bounds();
        g_AddConnerSignNode(button->renderer(), {area.maxX(), area.minY() + kButtonBadgeY}, 0, /*tagIt=*/true);
    }
    // `m_type` is still None here, so this counts as a change and also sets the title, the badges
    // and the two type buttons.
    UpdateFriendType(type);
    // With the type unchanged, `UpdateFriendType()` stops after it has rewritten the count and
    // maximum of friends.
    g_Listen(NotificationId::CurrencyChanged, {this, [this] { UpdateFriendType(m_type); }});

    if (const cActivityLogic* activity = cActivityLogic::getInstance(); activity->IsActivityFriendValid()) {
        const cActivityPlayerTower* state = activity->towerState();
        cFriendLogic::GetInstance()->SetActiveFriendNum(static_cast<int>(state->friends.size()), state->friendRows);
    }
    return true;
}

bool cFriendNode::addTabs() {
    const engine::Widget* area = m_layout.widget("FriendList_Middle_Detail_Panel");
    // Without the list area the tabs have neither a size nor a place, and the page would show no list.
    if (!area) return false;
    m_tabs = KxTabSimpleNode::create(area->size(), kTabSize, {this, &cFriendNode::onSwitchTab}, /*sizePages=*/false,
                                     /*scrollTabs=*/false, {}, "common/scroll_bk.png");
    if (!m_layout.replace("FriendList_Middle_Detail_Panel", m_tabs)) return false;

    // The position in `m_lists`, the page number in `m_tabs` and the value of `eFriendTab` must
    // stay equal, since `listOf()`, `tabButton()` and `onSwitchTab()` cast between them. `index`
    // moves on only in the `AddPage()` call, after the slot size has been chosen for the same tab.
    for (int index = 0; SlotList * &list : m_lists) {
        const bool visitors = static_cast<eFriendTab>(index) == eFriendTab::Visitors;
        list = SlotList::create(m_tabs->pageAreaSize(), visitors ? social::kVisitorSlot : social::kFriendSlot);
        if (!m_tabs->AddPage(makeTab(index++), list)) return false;
    }
    return true;
}

void cFriendNode::bindSearchBar() {
    const LayoutBinder bar = m_layout.in("Friend_SearchBG_Panel");
    m_searchBar = bar.root();
    m_searchField = bar.editField("Friend_Search_TextField");
    bar.onTap("Friend_Search_TextButton", this, &cFriendNode::onSearch);
    bar.onTap("Friend_Search_Close_Button", this, &cFriendNode::onClearSearch);
}

void cFriendNode::bindBottomBar() {
    const LayoutBinder bar = m_layout.in("FriendList_Bottom_Panel");
    bar.setNumber("ID_Label", g_GetPlayerId());
    // These pointers stay null if the layout lacks the button, hence the checks wherever they are
    // used.
    m_normalButton = bar.onTap("FriendList_Bottom_Normal_Button", this, &cFriendNode::onChangeToNormal);
    m_activityButton = bar.onTap("FriendList_Bottom_Active_Button", this, &cFriendNode::onChangeToActive);
}

Node* cFriendNode::tabButton(eFriendTab tab) const {
    return m_tabs->GetItemNode(static_cast<int>(tab));
}

// Calling this with the type and tab already shown does nothing, so a tap on the open search tab
// keeps what was typed. Returns false only for a type or tab out of range.
bool cFriendNode::SetTabType(eFriendType type, eFriendTab tab, bool switchPage, bool request) {
    if (!isBelowNone(type) || !isBelowNone(tab)) return false;
    if (type == m_type && tab == m_tab) return true;

    if (m_searchBar) m_searchBar->setVisible(type == eFriendType::Normal && tab == eFriendTab::Search);
    if (tab == eFriendTab::Search) fitSearchTab(type);
    UpdateFriendType(type);
    // A change of type alone ends here: the page stays, its cells remain until `UpdateInit()`
    // fills it anew, and no request goes out.
    if (std::exchange(m_tab, tab) == tab) return true;

    // `m_type` and `m_tab` are already set, so if the switch should call back into
    // `onSwitchTab()`, it would stop at the check at the top.
    if (switchPage) m_tabs->SwitchPageNode(static_cast<int>(tab));
    listOf(tab).setCells({});
    // The player types an id here, so an earlier search's results are dropped rather than shown again.
    if (tab == eFriendTab::Search && type == eFriendType::Normal) {
        g_GetFriendManager()->Clear(type, eFriendStatue::Stranger);
    }
    if (request) requestTab();
    return true;
}

// Gives the search list the room that its type leaves. For normal friends the bar takes its height
// and a gap: an area 700 high with a bar of 80 leaves 700 - (80 + 20) = 600. For activity friends
// the bar is hidden and the list gets the whole area.
void cFriendNode::fitSearchTab(eFriendType type) {
    Size size = m_tabs->pageAreaSize();
    if (type == eFriendType::Normal) {
        if (m_searchBar) size.height -= m_searchBar->size().height + kSearchBarGap;
        onClearSearch();
    }
    listOf(eFriendTab::Search).setViewSize(size);
}

// A normal search sends nothing here, as it waits for an id and `onSearch()`. An activity search
// needs no id and asks at once.
void cFriendNode::requestTab() {
    cFriendLogic* logic = cFriendLogic::GetInstance();
    if (m_tab == eFriendTab::Visitors) {
        logic->RequestGetMsgLeaverInfo();
    } else if (m_tab != eFriendTab::Search) {
        logic->RequestFriendMsg(m_type, g_GetFriendStatueByTab(m_tab));
    } else if (m_type == eFriendType::Activity) {
        logic->RequestSearchAllowMsg(m_type);
    }
}

// The filled tab need not be the current one: `m_tab` stays as it is, but the page does take on
// `type`. That must happen first, because the cells are read from the list of `m_type`.
bool cFriendNode::UpdateInit(eFriendType type, eFriendTab tab) {
    if (!isBelowNone(type) || !isBelowNone(tab)) return false;
    UpdateFriendType(type);

    AddFriendNodeToNode(tab, listOf(tab));
    return true;
}

// Visitors come from the message board and are the same for either type of friend; the other tabs
// show the manager's list for the status that belongs to the tab.
void cFriendNode::AddFriendNodeToNode(eFriendTab tab, SlotList& list) const {
    std::vector<Node*> cells;
    if (tab == eFriendTab::Visitors) {
        const cMsgBoardLogic* board = cMsgBoardLogic::GetInstance();
        for (int i = 0; i < board->GetMsgLeaverInfoCount(); ++i)
            cells.push_back(social::AddMsgLeaverInfoNode(*board->GetMsgLeaverInfo(i), list));
    } else {
        const eFriendStatue status = g_GetFriendStatueByTab(tab);
        for (const cFriend& record : g_GetFriendManager()->list(m_type, status))
            cells.push_back(social::AddFrindNode(record, m_type, status, *this, list));
    }
    list.setCells(cells);
}

// The count is rewritten on every call, as it can change while the type does not. The rest depends
// on the type and is skipped when that is the same.
void cFriendNode::UpdateFriendType(eFriendType type) {
    const cFriendManager::Quota quota = g_GetFriendManager()->quota(type);
    m_layout.setText("Friend_Label", nsCommon::StringFormat("%d/%d", quota.count, quota.maximum));
    if (std::exchange(m_type, type) == type) return;
    UpdateFriendTipNum();
    SwitchChangeBtn(type);
    m_layout.setText("FriendList_TOP_Label",
                     g_Text(type == eFriendType::Activity ? "Friend_Active_Tile" : "Friend_Normal_Tile"));
}

// Each button leads to the other type, so at most one shows. The way to the activity friends is
// offered only while that activity is valid; the way back has no such condition.
void cFriendNode::SwitchChangeBtn(eFriendType type) {
    if (m_normalButton) m_normalButton->setVisible(type == eFriendType::Activity);
    if (m_activityButton) {
        m_activityButton->setVisible(type == eFriendType::Normal &&
                                     cActivityLogic::getInstance()->IsActivityFriendValid());
    }
}

void cFriendNode::UpdateFriendTipNum() {
    const int normal = cFriendLogic::GetInstance()->GetNormalFriendTipCount();
    const int activity = cFriendLogic::GetInstance()->GetActivityFriendTipCount();
    // The tab's badge counts for the type on show, while the type buttons below carry the count of
    // the type that they lead to.
    g_UpdateConnerSignNodeByParent(tabButton(eFriendTab::Received),
                                   m_type == eFriendType::Activity ? activity : normal);
    g_UpdateConnerSignNodeByParent(tabButton(eFriendTab::Visitors), cMsgBoardLogic::GetInstance()->GetMsgBoardTipNum());
    if (m_normalButton) g_UpdateConnerSignNodeByParent(m_normalButton->renderer(), normal);
    if (m_activityButton) g_UpdateConnerSignNodeByParent(m_activityButton->renderer(), activity);
}

void cFriendNode::onSwitchTab(Node*, void* index) {
    // `index` points to an unsigned number held by the caller, so it is read at once and not kept.
    SetTabType(m_type, static_cast<eFriendTab>(*static_cast<unsigned*>(index)), /*switchPage=*/true, /*request=*/true);
}

void cFriendNode::changeType(eFriendType type) {
    // The buttons change on the tap, before any answer. `m_type` and the lists stay until
    // `SetTabType()` or `UpdateInit()` is called with the new type.
    SwitchChangeBtn(type);
    if (type != m_type) cFriendLogic::GetInstance()->RequestFriendMsg(type, eFriendStatue::Friend);
}

void cFriendNode::onSearch() {
    // An empty field is sent as id 0.
    if (m_searchField)
        cFriendLogic::GetInstance()->RequestSearchById(m_type, social::typedNumber(m_searchField->text()));
}

void cFriendNode::onClearSearch() {
    if (m_searchField) m_searchField->setText({});
}
