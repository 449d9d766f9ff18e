/*
 * Runs the arena page: three tabs over two player lists and a shop, and a panel for choosing a
 * team. SelectTab shows a tab and asks the server side for its data, and UpdateView then redraws
 * the page from what cArenaLogic holds. A challenge starts in a cell of the list, which calls
 * ShowSelectTeam; the index is kept until onTeamChosen sends it with the team. The tables are
 * created in init and have to exist before the page is updated.
 */
#include "Classes/view/arena/cArenaNode.h"

#include "Classes/logic/arena/cArenaLogic.h"
#include "Classes/util/Nodes.h"
#include "Classes/util/Paths.h"
#include "Classes/util/Texts.h"
#include "Classes/util/TimeText.h"
#include "Classes/view/arena/cArenaLuckRankNode.h"
#include "Classes/view/arena/cArenaPlayerNode.h"
#include "Classes/view/common/ListGrid.h"
#include "Classes/view/common/cMessageBoxSelect.h"
#include "Classes/view/goods/ExchangePage.h"
#include "tavixsupport/ui/builder/MenuBuilders.h"
#include "tavixsupport/ui/view/cGameTableView.h"

namespace {

// Indexed by Tab, so the order must be that of the enum.
constexpr const char* kTabPages[] = {"arena_fight_Panel", "arena_rank_Panel", "arena_exchange_Panel"};
// A button's place here is the team number: init hands it to onTap, and onTeamChosen reads it back
// as the button's tag.
constexpr const char* kTeamButtons[] = {"queueAButton", "queueBButton", "queueCButton"};

constexpr int kRowHeight = 148;
/// The foot of each list's panel, which lies under the hub's bar.
constexpr float kBottomBand = 100;
constexpr float kTabFontSize = 28;
/// The list scrolls to the player's own row once that is further down than this, leaving some rivals above it.
constexpr int kLastRowInSight = 3;
constexpr int kRivalsAbove = 2;

cArenaLogic& arena() {
    return *cArenaLogic::getInstance();
}

// Leaves the foot of the panel free: a panel 700 high gets a table 600 high that starts at 100.
engine::Rect tableRect(const engine::Widget& panel) {
    return {0, kBottomBand, panel.size().width, panel.size().height - kBottomBand};
}

}  // namespace

bool cArenaNode::init() {
    m_layout = LayoutBinder(*this, g_GetUIName("arena.json")).in("arenaPanel");
    m_layout.onTap("luck_rank_Button", this, &cArenaNode::OnLuckRank);
    m_layout.onTap("buy_num_Button", this, &cArenaNode::OnAddChallengingTimes);
    m_layout.onTap("queue_panel_close_Button", this, &cArenaNode::CloseSelectTeam);
    for (int team = 0; team < std::ssize(kTeamButtons); ++team)
        m_layout.onTap(kTeamButtons[team], this, &cArenaNode::onTeamChosen, team);
    m_layout.setVisible("choose_queue_Panel", false);
    InitTabMenu();
    InitChildNode();
    // A missing panel leaves its table or the tab menu null. The steps below dereference the
    // tables, so init must stop here in that case.
    if (!m_layout.complete()) return false;

    // The time to the next reward is shown in this page's own labels, so they are refreshed once a
    // second.
    schedule({this, &cArenaNode::UpdatePlayerData}, 1);
    SelectTab(kChallengers);
    arena().RequestPlayerData();
    return UpdateView();
}

void cArenaNode::InitTabMenu() {
    using namespace nsGlobalGuiFunc;
    const engine::Widget* panel = m_layout.widget("tab_Panel");
    if (!panel) return;
    const engine::Size tabSize{panel->size().width / static_cast<float>(kTabCount), panel->size().height};
    m_tabMenu = GGF_AddRadioMenu(panel->renderer(), {}, /*swallow=*/true, tabSize, eRadioMenu::Row);
    // The tab number is both the end of the text's key, as in "Arena_tab_0", and the button's tag,
    // which the listener passes to SelectTab.
    for (int tab = 0; tab < kTabCount; ++tab) {
        GGF_AddImageLabelButton(m_tabMenu, g_Text(nsCommon::StringFormat("Arena_tab_%d", tab)), {}, {}, tab,
                                g_GetUIName("arena/tab_normal.png"), g_GetUIName("arena/tab_selected.png"),
                                kTabFontSize, engine::colors::kWhite);
    }
    // No listener is set yet, so this cannot lead to SelectTab while the tables are still missing.
    // init calls SelectTab itself once they are made.
    m_tabMenu->SwitchSelect(kChallengers, true);
    m_tabMenu->setChangeSelectListener({this, [this](engine::Node* item) { SelectTab(item->tag()); }});
}

void cArenaNode::InitChildNode() {
    addPlayerTable(kChallengers, "arena_fight_info_cell_Panel", eArenaList::Challengers);
    addPlayerTable(kTopRanks, "arena_rank_info_cell_Panel", eArenaList::TopRanks);
    if (const engine::Widget* panel = m_layout.widget("arena_exchange_info_cell_Panel"))
        m_tables[kExchange] = m_shop.attach(*panel, tableRect(*panel), {this, &cArenaNode::OnExchangeGoods});
}

void cArenaNode::addPlayerTable(Tab tab, const char* panelName, eArenaList list) {
    const engine::Widget* panel = m_layout.widget(panelName);
    if (!panel) return;
    // The clip node is looked up when a cell is made, not here, because m_tables[tab] is still
    // null until the table below has been created and stored.
    const auto makeCell = [this, tab, list](int row, int, void*) -> engine::Node* {
        return cArenaPlayerNode::Create(this, list, row, GetTableViewClipNode(tab));
    };
    m_tables[tab] =
        cGameTableView::CreateByUserDefine(panel->renderer(), tableRect(*panel), kRowHeight, 0, 1, makeCell);
}

// Gives null for a tab out of range, and also for one whose panel was missing.
cGameTableView* cArenaNode::GetTableViewClipNode(int tab) const {
    return tab >= 0 && tab < kTabCount ? m_tables[tab] : nullptr;
}

void cArenaNode::SelectTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    for (int each = 0; each < kTabCount; ++each) m_layout.setVisible(kTabPages[each], each == tab);
    // The data is requested on every visit to a tab, not just on the first.
    if (tab == kChallengers) arena().RequestChallengersList();
    if (tab == kTopRanks) arena().RequestChallengersRank();
    if (tab == kExchange) {
        // Its buttons have lost their clip node if a battle has been shown since they were made.
        m_shop.invalidate();
        cSecretShopLogic::getInstance()->RequestSecretShopGoodsData(eSecretShopType::Arena);
    }
}

// Showing

bool cArenaNode::UpdateView() {
    UpdatePlayerData();
    UpdateArenaNode();
    UpdateRankNode();
    UpdateExchangeNode();
    if (m_luckRanks) m_luckRanks->Update();
    return m_layout.complete();
}

void cArenaNode::UpdatePlayerData() {
    const tagArenaInfo& info = arena().info();
    // Until the server has told them, the figures stay empty: a default would read as the player's own.
    const bool known = arena().infoKnown();
    const auto figure = [known](const std::string& text) { return known ? text : std::string(); };
    // A negative rank stands for a player without one. With -1 the number is set to 0 but hidden,
    // and the label for the unranked shows in its place. Before the server has answered, both are
    // hidden.
    m_layout.setNumber("exchange_rank_num_LabelAtlas", std::max(info.rank, 0));
    m_layout.setVisible("exchange_rank_num_LabelAtlas", known && info.rank >= 0);
    m_layout.setVisible("uninput_rank_Label", known && info.rank < 0);
    m_layout.setNumber("exchange_my_honor_num_Label", cArenaLogic::GetRenownNum());
    m_layout.setText("chanllege_num_Label", figure(std::to_string(info.challengesLeft)));
    m_layout.setText("get_reward_time_Label", figure(g_GetStringRelativeTimeHMS_N(arena().secondsToReward())));
    m_layout.setText("buytips_Label", figure(g_Text("Arena_label_CostAddChallenge", info.extraChallengePrice)));
}

void cArenaNode::UpdateArenaNode() {
    cGameTableView& table = *m_tables[kChallengers];
    g_RefillListGrid(table, arena().challengerCount());
    // In row 3 the player is still in sight and nothing scrolls. In row 4 the list moves to row 2,
    // which leaves two rivals above.
    if (const int own = arena().GetPlayerSelfIndex(); own > kLastRowInSight) table.ScrollToRow(own - kRivalsAbove);
    // The new rows' buttons would take touches through the team choice.
    if (m_choosingTeam) table.setTouchEnabled(false);
}

void cArenaNode::UpdateRankNode() {
    g_RefillListGrid(*m_tables[kTopRanks], arena().topRankCount());
}

// Buttons

void cArenaNode::ShowSelectTeam(int challengerIndex) {
    // Only the index is stored, and it is sent when a team is chosen. It refers to the list of
    // challengers as it stands at that moment.
    m_chosenChallenger = challengerIndex;
    setChoosingTeam(true);
}

// The list and the tabs stop taking touches while the choice is open, and take them again once it
// closes. The flag is kept because UpdateArenaNode can refill the list in between.
void cArenaNode::setChoosingTeam(bool choosing) {
    m_choosingTeam = choosing;
    m_tables[kChallengers]->setTouchEnabled(!choosing);
    m_tabMenu->setTouchEnabled(!choosing);
    m_layout.setVisible("choose_queue_Panel", choosing);
}

void cArenaNode::onTeamChosen(engine::Widget* button) {
    // Closing the choice leaves m_chosenChallenger as it is, so the request below still has its
    // index.
    CloseSelectTeam();
    arena().RequestChallengePlayer(m_chosenChallenger, button->tag());
}

void cArenaNode::OnAddChallengingTimes() {
    // The first check includes the maximum, just to pick the right question. The request sent
    // after a yes leaves that check out, for the player has by then been told.
    const eArenaCheck check = arena().IsCanAddChallengingTimes(/*checkMax=*/true);
    if (check == eArenaCheck::MoneyShort)
        return cMessageBoxSelect::showOn(*this, g_Text("SecretShop_NoCoin"), ExchangePage::open);

    const char* question =
        check == eArenaCheck::ChallengesAtMax ? "Arena_ChallengeCountMax" : "Arena_msg_CostAddChallenge";
    // The answer captures nothing of this page and goes straight to the logic object.
    cMessageBoxSelect::showOn(*this, g_Text(question, arena().info().extraChallengePrice),
                              [] { arena().RequestAddChallengingTimes(/*checkMax=*/false); });
}

void cArenaNode::OnExchangeGoods(engine::Node* button, engine::ControlEvent) {
    const auto check = cSecretShopLogic::getInstance()->RequestExchangeGoods(eSecretShopType::Arena, button->tag());
    // Only a lack of renown is reported here; other results bring no message from this page.
    if (check == eSecretShopCheck::RenownShort) cMessageBoxTip::showOn(*this, g_Text("Arena_NoRenowen"));
}

void cArenaNode::OnLuckRank() {
    cArenaLuckRankNode* popup = cArenaLuckRankNode::Create();
    // The scene holds the popup and this is a weak reference, so UpdateView has to test it before
    // each use.
    m_luckRanks = popup;
    g_AddToRunningScene(popup);
}
