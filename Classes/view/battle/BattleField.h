#pragma once

#include "Classes/model/battle/Battle.h"
#include "engine/scene/Node.h"

#include <optional>

class ArmyItem;

/// The grid on which both armies stand, with the numbers that float up from their cards.
class BattleField : public engine::Node {
public:
    static BattleField* create() { return engine::create<BattleField>(); }
    bool init();

    /// Puts a card on its tile, in place of any other with its index, drawn at its row unless another depth is given.
    /// Null when it cannot be drawn.
    ArmyItem* place(Operation side, const BattleArmy& army, bool boss = false, std::optional<int> zOrder = {});
    ArmyItem* card(int index) const;
    std::vector<ArmyItem*> cards(Operation side) const;
    bool isWipedOut(Operation side) const;

    /// Where a card stands while no effect is moving it.
    engine::Point homeOf(const ArmyItem& card) const;
    /// The node in the middle of a side's half, on which area effects play.
    engine::Node* areaOf(Operation side) const { return side == Operation::Self ? m_selfArea : m_rivalArea; }

    static constexpr float kFactorSeconds = 1;
    void showFactor(const ArmyItem& card, double factor);
    void showHealthChange(const ArmyItem& card, int amount);

private:
    /// A card and the side that it fights for.
    struct Standing {
        Operation side;
        ArmyItem* card;
    };

    engine::Point tileCenter(float x, float y) const;
    engine::Point tileCenter(Operation side, const BattleArmy& army) const;
    engine::Node* addArea(Operation side);
    void floatUp(engine::Node* label, const ArmyItem& card, float rise, float stay, float fade);

    std::map<int, Standing> m_cards;
    engine::Size m_tileSize;
    float m_rows = 0;
    float m_cardScale = 1;
    engine::Node* m_selfArea = nullptr;
    engine::Node* m_rivalArea = nullptr;
};
