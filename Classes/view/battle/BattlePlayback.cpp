/*
 * Turns actions into queued effects and applies each hit to the field's cards when its effect
 * calls back. `playNextAction` takes actions off the list until one queues something, and
 * `SkillMagic` then starts the entries. The callbacks of banner, casts and hits return to
 * `moveOn`, which starts the next entries or, once the queue is empty, goes to the next action a
 * frame later. Each group of entries therefore needs exactly one callback that moves on: with none
 * the playback stalls, with two it runs ahead.
 */
#include "Classes/view/battle/BattlePlayback.h"

#include "Classes/logic/talk/cTalkLogic.h"
#include "Classes/model/GameData.h"
#include "Classes/view/battle/ArmyItem.h"
#include "Classes/view/battle/BattleField.h"
#include "Classes/view/battle/BattleNotices.h"
#include "tavixsupport/ui/effect/stMagicEffectProperty.h"

namespace {

SkillMagic& effects() {
    return *SkillMagic::getInstance();
}

EffectType effectTypeOf(const BattleAction& action) {
    return action.skill ? EffectType::Skill : EffectType::Plain;
}

std::string hitEffectOf(const BattleAction& action) {
    return action.skill ? action.skill->affectSpecial : "";
}

}  // namespace

BattlePlayback::BattlePlayback(Battle battle, BattleField& field, const engine::Callback<>& onEnd)
    : m_battle(std::move(battle)), m_field(&field), m_onEnd(onEnd) {}

BattlePlayback::~BattlePlayback() = default;

void BattlePlayback::onExit() {
    // The queue belongs to a singleton, so entries left in it could be started after this battle.
    // Effects already running may still call back, which is why `moveOn` and the hit callback test
    // `isRunning`.
    if (SkillMagic* queue = SkillMagic::getInstance()) queue->removeAllMagic();
    Node::onExit();
}

void BattlePlayback::play(const std::vector<BattleAction>& actions) {
    m_actions.assign(actions.begin(), actions.end());
    playNextAction();
}

void BattlePlayback::playNextAction() {
    while (!m_actions.empty()) {
        BattleAction action = std::move(m_actions.front());
        m_actions.pop_front();
        // Further actions of a round find `m_currentRound` already at its number, so a round opens
        // once.
        if (action.round == m_currentRound + 1) beginRound(action.round);
        // Queued even if a talk has just begun: the talk's end calls `moveOn`, which starts these
        // entries, or goes to the next action if there are none.
        const bool queued = queueEffects(std::move(action));
        if (m_talkPlaying) return;  // its end moves on
        if (queued) return effects().runNext();
    }
    m_onEnd();
}

void BattlePlayback::moveOn() {
    if (!isRunning()) return;
    if (!effects().queue().empty()) return effects().runNext();
    // Not before the next frame: other hits of this one may yet replace a card that the next action names.
    scheduleOnce({this, &BattlePlayback::playNextAction});
}

void BattlePlayback::beginRound(int round) {
    m_currentRound = round;
    const auto onTalkEnd = [this] {
        m_talkPlaying = false;
        moveOn();
    };
    m_talkPlaying = cTalkLogic::GetInstance()->PlayTalk(m_battle.talkOf(round), {this, onTalkEnd}, parent());
    for (const Operation side : {Operation::Self, Operation::Rival}) {
        for (ArmyItem* card : m_field->cards(side)) {
            if (!card->isFallen()) card->countDownBuffs();
        }
    }
}

// From an action to effects

/// False for an action that cannot be played.
bool BattlePlayback::queueEffects(BattleAction action) {
    ArmyItem* actor = m_field->card(action.index);
    // `queueOneByOne` and `hitOf` rely on every target having a card, so the others go before
    // anything is queued.
    std::erase_if(action.targets, [this](const Target& target) { return !m_field->card(target.index); });
    const bool oneByOne = action.type == BattleAction::Type::OneByOne;
    if (!actor || (!oneByOne && action.type != BattleAction::Type::AllAtOnce)) return false;
    // Hits one by one with nobody to hit would queue nothing, and nothing would ever move the playback on.
    if (oneByOne && action.targets.empty()) return false;

    if (action.skill && !action.skill->skillName.empty()) {
        queueSkillBanner(*parent(), actor->army().iconId, action.skill->skillName, {this, &BattlePlayback::moveOn});
    }
    oneByOne ? queueOneByOne(action, *actor) : queueAllAtOnce(action, *actor);
    return true;
}

// Queues a cast and a hit for each target, all of them waiting, so three targets give six steps in
// turn. The skill's cast is shown for the first target only; later casts are plain.
void BattlePlayback::queueOneByOne(const BattleAction& action, ArmyItem& actor) {
    for (const Target& target : action.targets) {
        const EffectType castType = &target == &action.targets.front() ? effectTypeOf(action) : EffectType::Plain;
        const engine::Point toward = m_field->homeOf(*m_field->card(target.index));
        effects().addMagic(castOf(action, actor, toward), ActionType::Cast, castType, PlayMode::Wait);
        effects().addMagic(hitOf(hitEffectOf(action), target, true), ActionType::Hit, effectTypeOf(action),
                           PlayMode::Wait);
    }
}

// The first hit waits for the cast's callback and the others start with it, but only the last one
// moves on. With no targets left, the cast alone still keeps the playback going.
void BattlePlayback::queueAllAtOnce(const BattleAction& action, ArmyItem& actor) {
    const bool isBossBattle = m_battle.battleType == battleType::kBoss;
    const engine::Point toward = isBossBattle ? m_field->areaOf(Operation::Self)->position() : engine::Point{};
    effects().addMagic(castOf(action, actor, toward), ActionType::Cast, effectTypeOf(action), PlayMode::Wait);

    std::string hitEffect = hitEffectOf(action);
    if (const auto row = stMagicEffectProperty::find(hitEffect); row && row->type == eMagicEffectType::ActionList) {
        Node* area = m_field->areaOf(action.op == Operation::Self ? Operation::Rival : Operation::Self);
        // Being `Together`, the effect over the whole area starts along with the cast, and without
        // a callback it never moves the queue on. The single hits then use the row's follow-up.
        effects().addMagic({hitEffect, area, area->position()}, ActionType::Hit, EffectType::Skill, PlayMode::Together);
        hitEffect = row->followUpEffect;
    }
    for (const Target& target : action.targets) {
        const PlayMode mode = &target == &action.targets.front() ? PlayMode::Wait : PlayMode::Together;
        effects().addMagic(hitOf(hitEffect, target, &target == &action.targets.back()), ActionType::Hit,
                           effectTypeOf(action), mode);
    }
}

stMagicParam BattlePlayback::castOf(const BattleAction& action, ArmyItem& actor, engine::Point toward) {
    stMagicParam request(action.skill ? action.skill->startSpecial : "", &actor, m_field->homeOf(actor), toward);
    request.callCallback = {this, [this, index = action.index](Node* card, void*) {
                                // `runMagic` raised the card above the others; this puts it back
                                // before the next effects start.
                                card->setZOrder(index);
                                moveOn();
                            }};
    return request;
}

stMagicParam BattlePlayback::hitOf(const std::string& effect, const Target& target, bool movesOn) {
    ArmyItem* card = m_field->card(target.index);
    stMagicParam request(effect, card, m_field->homeOf(*card));
    // The target is captured by value because its action is gone by the time the hit lands.
    request.callCallback = {this, [this, target, movesOn](Node* hit, void*) {
                                hit->setZOrder(target.index);
                                if (isRunning()) strike(target);
                                if (movesOn) moveOn();
                            }};
    return request;
}

// What a hit does

void BattlePlayback::strike(const Target& target) {
    ArmyItem& card = *m_field->card(target.index);
    card.setHpValueWithStep(target.hp);
    // On the map the health left is also written to the player's own card in the bag; in other
    // battles only the card on the field changes.
    if (m_battle.battleType == battleType::kMap && target.op == Operation::Self) {
        if (stCard* owned = g_GetCardBag()->GetCardByID(card.army().playerCardId)) owned->hp = target.hp;
    }
    if (target.showsNumber()) m_field->showHealthChange(card, target.dam);
    for (const Buff& buff : target.buffs) card.addBuff(buff);
    for (const Buff& buff : target.deBuffs) card.removeBuff(buff);
    if (card.isFallen()) fall(card, target.op);
}

void BattlePlayback::fall(const ArmyItem& card, Operation side) {
    const stCard* owned = side == Operation::Self ? g_GetCardBag()->GetCardByID(card.army().playerCardId) : nullptr;
    if (owned && !owned->deathWords.empty()) {
        // The home is in the field's coordinates and the bubble needs the parent's, so the point
        // goes through world space.
        const engine::Point home = parent()->toNodeSpace(m_field->toWorldSpace(m_field->homeOf(card)));
        showDeathWords(*parent(), home, owned->deathWords);
    }

    if (m_battle.battleType != battleType::kPvP) return;
    // A rival's card is replaced too, though it carries no marker: the set-up names substitutes for both sides, and
    // the rival's notice is there to announce them.
    const auto substitute = m_battle.substitutes.extract(card.army().index);
    // `extract` took the entry out of the map, so another hit on the same fallen card brings no
    // second substitute. The handle owns what `army` refers to and must live until the card is
    // placed.
    if (!substitute) return;
    const BattleArmy& army = substitute.mapped();
    if (m_field->place(side, army, false, army.index)) showSubstituteNotice(*parent(), side);
}
