#pragma once

#include "Classes/model/battle/BattleAction.h"
#include "Classes/view/battle/SkillMagic.h"
#include "Classes/view/cards/cCardSprite.h"
#include "engine/input/TouchDispatcher.h"

class KxControlProgressBar;

enum class ArmyState { Normal = 0, Fallen = 3 };

/// A card on the battlefield, with its health bar and its buffs.
class ArmyItem : public cCardSprite, public engine::TouchDelegate {
public:
    static ArmyItem* create(const BattleArmy& army, bool boss) { return engine::create<ArmyItem>(army, boss); }
    bool init(const BattleArmy& army, bool boss);

    /// Its `hp` is the health that the bar is heading for.
    const BattleArmy& army() const { return m_army; }
    bool isFallen() const { return m_state == ArmyState::Fallen; }
    void setArmyState(ArmyState state);

    void setHpValueWithStep(int hp);
    int shownHp() const { return m_shownHp; }
    /// What a bar shows one frame later.
    static int stepHp(int shown, int target, int maxHp);

    void addBuff(const Buff& buff);
    void removeBuff(const Buff& buff);
    /// At the start of a round: drops the buffs that have run out, and ages the others.
    void countDownBuffs();
    const std::vector<Buff>& buffs() const { return m_buffs; }

    /// Marks the card as having a substitute, which may have fallen.
    void setHasSlave(bool alive);
    void setSelectorWithTarget(const engine::Callback<ArmyItem*>& onTap) { m_onTap = onTap; }

    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    bool isWide() const;
    bool isUnder(const engine::Touch& touch) const;
    KxControlProgressBar* addBar(const std::string& color);
    void showHp();
    void rebuildBuffIcons();

    BattleArmy m_army;
    ArmyState m_state = ArmyState::Fallen;
    int m_shownHp = 0;
    std::vector<Buff> m_buffs;
    MagicHandler m_buffEffect;
    engine::Callback<ArmyItem*> m_onTap;
    KxControlProgressBar* m_greenBar = nullptr;
    KxControlProgressBar* m_redBar = nullptr;
    engine::Node* m_buffIcons = nullptr;
};
