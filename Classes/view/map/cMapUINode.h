#pragma once

#include "Classes/logic/map/MapTypes.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class cMapLayer;
struct DeploymentItem;

/// The walking map's HUD: the walk controls, the player's status, the team strip and the menus.
class cMapUINode : public engine::Node {
public:
    /// The layer owns the HUD.
    static cMapUINode* Create(cMapLayer& map) { return engine::create<cMapUINode>(map); }
    bool init(cMapLayer& map);

    /// The scene has been built.
    void UpdateIni();
    /// Counts gold and boxes anew. Until then they show their old values, so that a gain counts when it lands.
    void UpdateValue();
    /// Shows the choice of a direction at a fork, and the walk button elsewhere.
    void ChangeUISel(bool atFork);
    void PlayUIAni(engine::Point from, int value, MapGain gain);
    /// Where the card of a column stands on the team strip, in the HUD's space; empty when none does.
    engine::Rect stripPlaceOf(int column) const;

    /// Plays an effect over the scene, after which the reward queue goes on. False when none plays.
    bool PlayMagic(const std::string& name);
    /// A server's reply may have changed what the HUD shows.
    void AcceptServiceUpdate() { markForRedraw(); }
    /// Any number of marks cost one redraw.
    void markForRedraw() { m_needsRedraw = true; }
    void redrawIfMarked();

private:
    void bindWalkControls();
    void onWalk();
    void onSureDir();
    void onChangeDir();

    void bindMenus();
    void toggle(const char* menu);
    void openPage(engine::Node* page, int tag);
    void onJumpToMain();
    void onMiniMap();
    void onActivity();
    void onOpenDestiny();
    void onSwitchMenuAdd();
    void onOpenTreasureBox();
    void onOpenStorage();
    void onReadyExit();
    void onFiguresChanged();

    void onSwitchMenuPvp();
    void openPvpPage(engine::Node* page);
    void onPVPRank();
    void onPVPReward();
    void onPVPFight();
    void onPVPFightCallBack();

    void bindQuickProps();
    void onUseTreasure(int treasureId);
    void onUseTreasureCallBack();
    void listenForPropUse();

    void UpdateSimpleTreasure();
    void updateButtons();
    /// A way off the map stays closed until the tutorial lets the player go to the hub.
    static void GuideCheckButton(engine::Widget* button);
    static bool isActivityOpen();
    void UpdateActivityUI();
    void updateMeeting(bool menuAvailable);
    void blinkOnce(engine::Widget* button);
    void updateStatus();
    void refreshDeploymentView();
    void addToStrip(engine::Widget& strip, const DeploymentItem& item, int row);
    engine::Point counterOf(MapGain gain) const;

    engine::Weak<cMapLayer> m_map;
    LayoutBinder m_layout;
    bool m_needsRedraw = true;
    /// While the fighting button's blink runs.
    bool m_blinking = false;
    bool m_longTouch = false;
    int m_redBoxes = 0;
    int m_goldBoxes = 0;
    int m_gold = 0;
};
