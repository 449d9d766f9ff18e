#pragma once

#include <vector>

#include "Classes/model/battle/PvPlayer.h"
#include "Classes/view/team/DeploymentGroupList.h"
#include "engine/widget/WidgetLayer.h"

class Reply;

/// Lets the player page through the rivals of a meeting, pick a team and start the round's fight.
class SelectPVPLayer : public engine::WidgetLayer {
public:
    static SelectPVPLayer* create() { return engine::create<SelectPVPLayer>(); }
    bool init();

private:
    /// Numbered as the server takes it.
    enum class Fight { Normal, Enhanced };

    void chooseGroup(int index);
    void addRivalPages();
    void turnPage(int by);
    void showRivalOfPage();
    void showEnergy();
    void showTimeLeft();
    void everySecond();

    bool hasEnergyForFight() const;
    void onFight(engine::Widget& button, Fight fight);
    void updateEnergy();
    void requestFight();
    void onRequestCompleted(const Reply& reply);

    LayoutBinder m_layout;
    engine::Ref<DeploymentGroupList> m_groups;
    engine::PageView* m_pages = nullptr;
    /// A copy, because the logic's list can be rebuilt while this one is on show.
    std::vector<PvPlayer> m_rivals;
    int m_group = 0;
    Fight m_fight = Fight::Normal;
    bool m_requested = false;
};
