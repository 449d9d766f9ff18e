/*
 * Draws one army in a battle as a card with a health bar, buff icons and a tap handler. A change
 * of health is stored at once, while update moves the shown value towards it frame by frame and
 * then stops itself. Attribute buffs appear as a row of icons that is rebuilt on each change,
 * whereas other buffs share a single running effect. Touches are received only between onEnter and
 * onExit.
 */
#include "Classes/view/battle/ArmyItem.h"

#include "Classes/model/Records.h"
#include "Classes/view/battle/BattleArt.h"
#include "tavixsupport/ui/control/KxControlProgressBar.h"

#include <algorithm>
#include <cmath>

using engine::Point;
using engine::Size;

namespace {

enum ZOrder { kBarZ = 1, kMarkerZ, kBuffIconsZ };
constexpr int kTouchPriority = 1;
constexpr float kWideCard = 300;
constexpr float kBuffPitch = 50;
constexpr float kPercentPerFrame = 8;
constexpr double kLowHealthShare = 0.3;

/// In the order of the attribute buffs' ids.
constexpr const char* kBuffIcons[] = {"strengthUp", "strengthDown", "vigorUp", "vigorDown",
                                      "wisdomUp",   "wisdomDown",   "speedUp", "speedDown"};

}  // namespace

bool ArmyItem::init(const BattleArmy& army, bool boss) {
    // This has to come first: the bars are sized and placed by the card's content size.
    if (!Init(army.iconId, boss ? eCardForm::Boss : eCardForm::Card, eCardBGForm::None)) return false;
    m_army = army;
    m_greenBar = addBar("green");
    m_redBar = addBar("red");
    if (!m_greenBar || !m_redBar) return false;
    // The bars lie on the same spot, and showHp shows one of them at a time.
    m_redBar->setVisible(false);

    const Size bar = m_redBar->contentSize();
    m_buffIcons = Node::create();
    m_buffIcons->setContentSize({bar.width, kBuffPitch});
    m_buffIcons->setAnchor({0.5f, 0.5f});
    // The icons are centred on their places, so the row is shifted by half a pitch to keep the first under the card.
    m_buffIcons->setPosition((bar.width + kBuffPitch) / 2, m_redBar->position().y - bar.height / 2 - kBuffPitch);
    addChild(m_buffIcons, kBuffIconsZ);

    setArmyState(army.hp == 0 ? ArmyState::Fallen : ArmyState::Normal);
    return true;
}

bool ArmyItem::isWide() const {
    return contentSize().width >= kWideCard;
}

// Gives null when the bar cannot be created, which makes init fail. Cards at least 300 wide take
// the "_3x" pictures.
KxControlProgressBar* ArmyItem::addBar(const std::string& color) {
    const std::string suffix = isWide() ? "_3x" : "";
    auto* bar =
        KxControlProgressBar::create(battleArt("hp_" + color + "_bg" + suffix), battleArt("hp_" + color + suffix), {});
    if (!bar) return nullptr;
    bar->setPosition(contentSize().width / 2, bar->contentSize().height / 2);
    bar->setMaximumValue(m_army.maxHp);
    bar->setValue(0);
    addChild(bar, kBarZ);
    return bar;
}

void ArmyItem::setArmyState(ArmyState state) {
    m_state = state;
    SetShowGray(isFallen());
}

// Health

void ArmyItem::setHpValueWithStep(int hp) {
    // The target and the state change right away, so a card with 0 health turns grey while its bar
    // is still running down.
    m_army.hp = hp;
    scheduleUpdate();
    setArmyState(hp == 0 ? ArmyState::Fallen : ArmyState::Normal);
}

// With a maximum of 1000 the stride is 80: from 1000 towards 900 the bar shows 920, then lands on
// 900, as the 20 left are less than a stride. The stride is at least 1, because with a maximum of
// 10 it would be 0.8, and a rise from 5 to 5.8 would be cut back to 5 for ever.
int ArmyItem::stepHp(int shown, int target, int maxHp) {
    const double stride = std::max(1.f, kPercentPerFrame * static_cast<float>(maxHp / 100.0));
    if (std::abs(static_cast<double>(shown) - target) <= stride) return target;
    return static_cast<int>(target < shown ? shown - stride : shown + stride);
}

void ArmyItem::update(float) {
    m_shownHp = stepHp(m_shownHp, m_army.hp, m_army.maxHp);
    // Stopping here still lets showHp below draw the final value.
    if (m_shownHp == m_army.hp) unscheduleUpdate();
    showHp();
}

void ArmyItem::showHp() {
    // The shown value decides, not the target, so the colour changes as the bar passes the mark.
    // Exactly 300 of 1000 already counts as low.
    const bool isLow = m_army.maxHp * kLowHealthShare >= m_shownHp;
    m_greenBar->setValue(m_shownHp);
    m_greenBar->setVisible(!isLow);
    m_redBar->setValue(m_shownHp);
    m_redBar->setVisible(isLow);
}

// Buffs

void ArmyItem::addBuff(const Buff& buff) {
    // A buff whose id is already present is ignored, and the first one keeps its remaining rounds.
    if (findRecord(m_buffs, &Buff::buffId, buff.buffId)) return;
    m_buffs.push_back(buff);
    if (buff.kind == Buff::Kind::Attribute) return rebuildBuffIcons();
    // There is one effect at a time: a new buff that is not an attribute stops the one before it.
    SkillMagic::stopMagic(m_buffEffect);
    m_buffEffect = SkillMagic::play(buff.affect, this);
}

void ArmyItem::removeBuff(const Buff& buff) {
    eraseRecord(m_buffs, &Buff::buffId, buff.buffId);
    if (buff.kind == Buff::Kind::Attribute) return rebuildBuffIcons();
    SkillMagic::stopMagic(m_buffEffect);
}

void ArmyItem::countDownBuffs() {
    // The loop runs over a copy, since removeBuff erases from m_buffs. Removal comes before the
    // countdown: a buff with 1 round left drops to 0 in this call and is removed in the next.
    for (const Buff& buff : std::vector(m_buffs)) {
        if (buff.lastRound <= 0) removeBuff(buff);
    }
    for (Buff& buff : m_buffs) --buff.lastRound;
}

void ArmyItem::rebuildBuffIcons() {
    const float scale = isWide() ? 1 : 0.6f;
    float x = 0;
    m_buffIcons->removeAllChildren();
    for (const Buff& buff : m_buffs) {
        if (buff.kind != Buff::Kind::Attribute) continue;
        // The id must lie within the eight attribute ids that start at kFirstAttribute, as it is
        // used as an index without a check.
        Sprite* icon = Sprite::create(battleArt(kBuffIcons[buff.buffId - Buff::kFirstAttribute]));
        if (!icon) continue;
        icon->setScale(scale);
        icon->setPosition(x, icon->contentSize().height / 2 + 10 * scale);
        m_buffIcons->addChild(icon);
        // Only icons that were made move the place along, so the row has no gaps. On a narrow card
        // they stand at 0, 30 and 60.
        x += kBuffPitch * scale;
    }
}

void ArmyItem::setHasSlave(bool alive) {
    Sprite* marker = Sprite::create(battleArt(alive ? "candidateIndicator" : "candidateIndicator_1"));
    if (!marker) return;
    const Size bar = m_redBar->contentSize();
    const Size size = marker->contentSize();
    // The marker is moved right by half the difference in width: 40 for a bar of 100 and a marker
    // of 20.
    marker->setPosition(m_redBar->position() + Point{(bar.width - size.width) / 2, bar.height / 2 + size.height});
    addChild(marker, kMarkerZ);
}

// Touch

void ArmyItem::onEnter() {
    cCardSprite::onEnter();
    engine::TouchDispatcher::instance().addHandler(this, kTouchPriority, true);
}

void ArmyItem::onExit() {
    // The dispatcher must not keep a card that has left the scene, so this mirrors the call in
    // onEnter. A buff's effect is ended along with it.
    engine::TouchDispatcher::instance().removeHandler(this);
    SkillMagic::stopMagic(m_buffEffect);
    cCardSprite::onExit();
}

bool ArmyItem::isUnder(const engine::Touch& touch) const {
    // The touch is converted to the card's own space, so the test holds wherever the card stands.
    return engine::Rect{{}, contentSize()}.contains(toNodeSpace(touch.location()));
}

bool ArmyItem::onTouchBegan(engine::Touch* touch) {
    return isUnder(*touch);
}

void ArmyItem::onTouchEnded(engine::Touch* touch) {
    // The finger must also be lifted over the card, so sliding off cancels the tap. A card hidden
    // since the touch began does not react either.
    if (isVisible() && isUnder(*touch)) m_onTap(this);
}
