#pragma once

#include <string>

#include "tavixsupport/ui/layout/LayoutBinder.h"

class HeroCarousel;
class Reply;

/// The hub: the player's figures, the card carousel, the broadcast line and the buttons that lead everywhere else.
class cMainLayer : public engine::WidgetLayer {
public:
    static constexpr int kBottomBarTag = 5020;

    static cMainLayer* create() { return engine::create<cMainLayer>(); }
    bool init();
    void onEnter() override;

    /// Shows the stamina and the energy.
    void informationShow();
    /// Shows the name, the currencies, and the hero's picture, level and experience.
    void infoOtherShow();
    /// Shows the currencies.
    void ChangeGoldshow();
    /// Shows the figures again, and asks for the power, which may have changed with them.
    void onFiguresChanged();
    void DisplayFightCapacity();
    void CheckActivityInfo();
    /// Refreshes the count on the "more" button.
    void UpdateMoreTip();

    /// Fetches the rewards that wait on the server and shows them; then the guide has its turn.
    void RequestPlayerPresent();
    /// Runs a text through the broadcast line, and then asks the main logic for the next.
    void sysMessageInit(int type, const std::string& text, int speed);
    /// Puts a new bottom bar in place of the old, above whatever page is open. `selected` is a `MainBottomPage::Tab`.
    void replaceBottomBar(int selected);
    void setBottomBarVisible(bool visible);

    /// The text of a recovery countdown, such as "[01:05]".
    static std::string countdownText(int time);
    /// The effect that paints the scenery at an hour of the day.
    static const char* sceneryEffect(int hour);

private:
    void bindButtons();
    void showAdventureTitle();
    void addScenery();
    void DisplayHeroInfo();
    void showActivity(bool running, int rank, const std::string& timeLeft);
    void onPresents(const Reply& reply);
    void resumeGuide();

    // What the buttons do, in cMainLayerButtons.cpp.
    void showPersonInfor();
    void onDailyPaper();
    void onLevelGift();
    void onOpeningGift();
    void onNiceActivity();
    void onActivity();
    void onAdventure();
    void onRefine();
    void onTrade();
    void onMore();

    LayoutBinder m_layout;
    HeroCarousel* m_carousel = nullptr;
    engine::Node* m_moreBadge = nullptr;
};

/// The hub, or null while there is none.
cMainLayer* g_GetMainLayer();

/// When the node is the hub, asks the server for the fight capacity and shows it.
void UpdateMainLayerFightCapacity(engine::Node* node);
