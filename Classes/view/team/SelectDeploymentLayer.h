/*
 * Declares the page on which a team is chosen, created with the id of the scene that the player
 * will enter on setting off.
 */
#pragma once

#include "engine/scene/Layer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class DeploymentGroupList;
class MoneyShow;
class Reply;
struct Notification;

/// The choice of a team before a scene of the map is entered.
class SelectDeploymentLayer : public engine::Layer {
public:
    static SelectDeploymentLayer* create(int sceneId) { return engine::create<SelectDeploymentLayer>(sceneId); }

    SelectDeploymentLayer();
    ~SelectDeploymentLayer() override;
    bool init(int sceneId);

    /// Draws a deployment on its formation.
    void refreshDeploymentView(int index);

private:
    void bindButtons();
    void onTeamsLoaded();
    void select(int index);
    void onGroupChosen(int index);
    void onDeploymentChanged(const Notification& notification);
    void openPage(engine::Node* page);
    void refreshMoney();
    void goHome();

    void askToUnlock();
    void unlockFormations();
    void onUnlocked();
    void onUnlockRewards(const Reply& reply);

    void setOff();
    void enterScene();
    void enterActivityMap();

    LayoutBinder m_layout;
    engine::Ref<DeploymentGroupList> m_groups;
    // Null if all formations were open when the page was made. The layer holds the bar as its
    // child.
    MoneyShow* m_money = nullptr;
    uint32_t m_sceneId = 0;
    // Written by select alone; setOff makes it the main index, and the formation page is opened
    // with it.
    int m_selection = 0;
};
