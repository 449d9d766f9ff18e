#pragma once

#include "Classes/model/battle/Battle.h"
#include "Classes/model/battle/BattleReport.h"
#include "engine/scene/Layer.h"

#include <optional>

namespace engine {
class SpriteMenuItem;
}
class ArmyItem;
class BattleField;
class Reply;
class ReportLayer;

/// Takes a battle from its set-up to its close: announcements, the start, the server's replay and the report.
class BattleLayer : public engine::Layer {
public:
    static constexpr int kMenuTag = 140;
    static constexpr int kStartTag = 141;

    static BattleLayer* create(Battle battle, bool autoFight);
    /// Pushes a battle scene that holds a new layer.
    static bool show(Battle battle, bool autoFight = false, bool fade = true);

    bool initWithBattle(Battle battle, bool autoFight);

    /// Indexes are unique over both sides. Null when there is no such card.
    ArmyItem* getArmyItem(Operation side, int index) const;
    /// Tells the server and whoever started the battle, and pops the scene. Only the first call counts.
    void closeBattle();

    void onEnter() override;
    void onExit() override;

private:
    void addBackground();
    void addOwnCard(const BattleArmy& army);
    bool addMenu();

    void announceNext();
    void showFactors(const Multiply& bonus);
    void awaitStart();
    void start();
    void onReplay(const Reply& reply);
    void onPlaybackEnd();
    void showReport();

    void onCardTapped(ArmyItem* card);
    void swapTappedCard();

    Battle m_battle;
    BattleReport m_report;
    BattleField* m_field = nullptr;
    ReportLayer* m_reportPage = nullptr;
    engine::SpriteMenuItem* m_startButton = nullptr;
    /// The card whose swap dialog was opened last.
    std::optional<int> m_swapIndex;
    bool m_autoFight = false;
    /// Announcing or fighting, when no card can be swapped.
    bool m_busy = true;
    bool m_closing = false;
};
