/*
 * Declares the arena page, which fills the arena slot and keeps the state shared by its tabs.
 * Cells of the player lists call back into it through ShowSelectTeam, and take their clip node
 * from GetTableViewClipNode.
 */
#pragma once

#include <array>

#include "Classes/view/activity/cActivityNode.h"
#include "Classes/view/giftbag/SecretShopList.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cArenaLuckRankNode;
class cGameTableView;
class KxRadioMenu;
enum class eArenaList;

/// The arena page, with tabs for the challengers, the top ranks and the shop that takes renown.
class cArenaNode : public cActivityNode {
public:
    // The values index m_tables and the list of tab panels, and serve as tags of the tab buttons.
    // kTabCount must stay last.
    enum Tab { kChallengers, kTopRanks, kExchange, kTabCount };

    static cArenaNode* Create() { return engine::create<cArenaNode>(); }
    cArenaNode() : cActivityNode(eActivitySlot::Arena) {}
    bool init();

    bool UpdateView() override;
    void SelectTab(int tab);
    /// Asks with which team to fight this challenger.
    void ShowSelectTeam(int challengerIndex);
    cGameTableView* GetTableViewClipNode(int tab) const;

private:
    void InitTabMenu();
    void InitChildNode();
    void addPlayerTable(Tab tab, const char* panelName, eArenaList list);

    void UpdatePlayerData();
    void UpdateArenaNode();
    void UpdateRankNode();
    void UpdateExchangeNode() { m_shop.update(); }

    void setChoosingTeam(bool choosing);
    void CloseSelectTeam() { setChoosingTeam(false); }
    void onTeamChosen(engine::Widget* button);
    void OnAddChallengingTimes();
    void OnExchangeGoods(engine::Node* button, engine::ControlEvent);
    void OnLuckRank();

    LayoutBinder m_layout;
    KxRadioMenu* m_tabMenu = nullptr;
    // Null until init has made them; UpdateView needs all that it refills.
    std::array<cGameTableView*, kTabCount> m_tables{};
    SecretShopList m_shop{eSecretShopType::Arena};
    engine::Weak<cArenaLuckRankNode> m_luckRanks;
    // Means something only after ShowSelectTeam has set it.
    int m_chosenChallenger = 0;
    bool m_choosingTeam = false;
};
