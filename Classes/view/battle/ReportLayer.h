#pragma once

#include "Classes/model/battle/BattleReport.h"
#include "Classes/util/Tags.h"
#include "engine/widget/WidgetLayer.h"
#include "tavixsupport/ui/layout/LayoutBinder.h"

class Reply;

/// Shows a battle's outcome and the experience gained. After it come the level-up reward, then the win streak or the
/// capture, and at last the notification that closes the battle.
class ReportLayer : public engine::WidgetLayer {
public:
    static ReportLayer* create() { return engine::create<ReportLayer>(); }

    void loadReportData(BattleReport report);
    /// The result of training, given as an array of card updates. Nothing comes after it.
    void loadReportDataForPeachGarden(Json updates);
    /// The listener is given the page when the player confirms.
    void addCloseEventListener(const engine::Callback<engine::Node*>& listener) { m_onClose = listener; }

    static constexpr int getUpdateCardTag(int cardId) { return g_TagOfId(kCardTagOffset, cardId); }
    static constexpr int getUpdateCardId(int tag) { return g_IdOfTag(kCardTagOffset, tag); }

private:
    static constexpr int kCardTagOffset = 10000;

    void show();
    void initData();
    void showResult();
    void showResultForPeachGarden();
    void showWinPanel();
    void showHero(const stCard& hero);
    void showGains(const UpdateCard& update);
    void offerDetails(const WidgetName& panel, int cardId);
    void showDetails(engine::Widget* panel);
    const UpdateCard* changeOf(int cardId) const;

    void onResultClose();
    void onLevelUpReward(const Reply& reply);
    void showNewFeature();
    void afterBattle();
    void showWinStreak();
    void showStreakReward();

    BattleReport m_report;
    /// The updates that bring a new record for one of the player's cards.
    std::vector<UpdateCard> m_changed;
    LayoutBinder m_layout;
    engine::Callback<engine::Node*> m_onClose;
    bool m_levelledUp = false;
    int m_newHeroLevel = 0;
    bool m_peach = false;
};
