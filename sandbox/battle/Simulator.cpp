/*
 * Plays a fight to its end and records it as JSON actions. Each round ages the buffs, lets the
 * living act by agility and then lets poison and fire bite, the rival side first. To act is to
 * choose a skill and its targets, change their health, record the action and only then bring in
 * substitutes. Units point at the fighters in the caller's armies, so the armies show the outcome
 * directly, and their vectors must not be resized during a fight.
 */
#include "sandbox/battle/Simulator.h"

#include "sandbox/core/Game.h"
#include "sandbox/domain/Cards.h"
#include "sandbox/domain/World.h"

#include <algorithm>

namespace sandbox {
namespace {

using Effect = SkillKind::Effect;
using Reach = SkillKind::Reach;

/// Makes even fighters fell each other in about four blows.
constexpr double kPace = 2;
constexpr int kLuckPercent = 10;
// The ids 13 to 20 form four pairs, each raising and then lowering one stat. A buff with another
// id takes effect in fester instead, through its percent.
constexpr int kFirstStatBuff = 13;
constexpr int kLastStatBuff = 20;

/// Numbered as an action's "type".
enum class Volley { OneByOne = 1, AllAtOnce = 2 };

bool changesStat(const BuffKind& buff) {
    return buff.id >= kFirstStatBuff && buff.id <= kLastStatBuff;
}

/// A fighter, and what has happened to it in this fight.
struct Unit {
    // Holds a pointer to the skill that gave it, so that skill must outlive the fight.
    struct Buff {
        const SkillKind* source;
        // Further rounds after the present one. At 0 it still works until the next ageing removes
        // it.
        int roundsLeft;
    };

    Side side;
    Army* army;
    Fighter* fighter;
    std::vector<Buff> buffs;

    bool isAlive() const { return fighter->health > 0; }
    bool has(int buffId) const {
        return std::any_of(buffs.begin(), buffs.end(), [&](const Buff& b) { return b.source->buff.id == buffId; });
    }
    double healthShare() const { return static_cast<double>(fighter->health) / fighter->stats.hp; }

    // Buffs on one stat add up and do not compound: 20 up and 30 down leave 90 percent.
    double strength(Stat stat) const {
        int percent = 100;
        for (const Buff& each : buffs) {
            const BuffKind& buff = each.source->buff;
            // They come in pairs, up and down, from attack to agility.
            const int rank = buff.id - kFirstStatBuff;
            // Id 16 has rank 3, so 1 + 3 / 2 picks kAllStats[2] and the odd rank makes it a loss.
            // The range is tested first because other ids could index outside the array.
            if (changesStat(buff) && kAllStats[1 + rank / 2] == stat)
                percent += rank % 2 == 0 ? buff.percent : -buff.percent;
        }
        const double elite = fighter->elite > 0 ? fighter->elite : 1;
        // A stat of 200 with a bonus of 50, a factor of 1, an elite of 1.5 and 120 percent gives
        // 450. The floor of 1 keeps the divisions in healthChange away from zero, however many
        // buffs pull the stat down.
        return std::max(1.0, (fighter->stats[stat] + fighter->bonus[stat]) * army->factor * elite * percent / 100);
    }
};
using Units = std::vector<Unit*>;

/// One fight, from the first round to the last.
class Fight {
public:
    Fight(Game& game, Army& self, Army& rival) : m_game(game), m_self(self), m_rival(rival) {
        for (Fighter& fighter : self.fighters) m_units.push_back({Side::Self, &self, &fighter});
        for (Fighter& fighter : rival.fighters) m_units.push_back({Side::Rival, &rival, &fighter});
    }

    Json play(int rounds) {
        for (m_round = 1; m_round <= rounds && !isOver(); ++m_round) {
            ageBuffs();
            Units order = living([](const Unit&) { return true; });
            // The order is settled once a round, so a change of agility counts from the next round
            // on. Ties keep the order of m_units, where the player's side comes first.
            sortBy(order, [](const Unit& unit) { return -unit.strength(Stat::Agi); });
            // One that fell before its turn is skipped, unless a substitute has taken over its
            // unit: then that one acts in this turn.
            for (Unit* unit : order)
                if (unit->isAlive() && !isOver()) act(*unit);
            fester(Side::Rival);
            fester(Side::Self);
        }
        // This empties m_actions, so a Fight can be played only once.
        return std::move(m_actions);
    }

private:
    bool isOver() const { return m_self.isWipedOut() || m_rival.isWipedOut(); }

    template <class Test>
    Units living(Test test) {
        Units found;
        for (Unit& unit : m_units)
            if (unit.isAlive() && test(unit)) found.push_back(&unit);
        return found;
    }

    template <class Key>
    static void sortBy(Units& units, Key key) {
        std::stable_sort(units.begin(), units.end(), [&](const Unit* a, const Unit* b) { return key(*a) < key(*b); });
    }

    /// Exactly as the client counts them down, for it is not told when one ends.
    void ageBuffs() {
        for (Unit& unit : m_units) {
            // Removal comes before the countdown. A buff of 2 rounds given in round 1 falls to 1
            // in round 2 and to 0 in round 3, where it still works, and is gone when round 4
            // begins.
            std::erase_if(unit.buffs, [](const Unit::Buff& buff) { return buff.roundsLeft == 0; });
            for (Unit::Buff& buff : unit.buffs) --buff.roundsLeft;
        }
    }

    void act(Unit& actor) {
        // Skills are tried in the card's order. The first one whose roll succeeds and that finds a
        // target ends the turn; if none does, the plain attack follows.
        for (const CardSkill& skill : actor.fighter->skills) {
            if (!m_game.chance(rateOf(m_game.world(), skill))) continue;
            const SkillKind& kind = m_game.world().skill(skill.key);
            if (const Units targets = aim(actor, kind); !targets.empty()) {
                // Level 1 adds nothing. With a power of 120 and 5 per level, level 3 gives 130.
                const int power = kind.power + m_game.world().levels().skill.powerPerLevel * (skill.level - 1);
                return use(actor, kind, power, targets);
            }
        }
        static const SkillKind kPlainAttack;
        use(actor, kPlainAttack, kPlainAttack.power, aim(actor, kPlainAttack));
    }

    /// Nobody when the skill would be wasted.
    Units aim(const Unit& actor, const SkillKind& skill) {
        // Damage looks for rivals, a heal for wounded allies and a buff for allies who do not have
        // it yet. The actor counts among its own allies.
        Units targets = living([&](const Unit& unit) {
            if (skill.kind == Effect::Damage) return unit.side != actor.side;
            return unit.side == actor.side &&
                   (skill.kind == Effect::Heal ? unit.healthShare() < 1 : !unit.has(skill.buff.id));
        });
        if (skill.kind == Effect::Damage)
            sortBy(targets, [&](const Unit& unit) {
                // The smallest sum comes first: a rival one column away in row 0 scores 1 and is
                // hit before one straight ahead in row 2, which scores 2.
                return std::abs(unit.fighter->column - actor.fighter->column) + unit.fighter->row;
            });
        else
            sortBy(targets, [](const Unit& unit) { return unit.healthShare(); });

        // The minimum matters, for resizing beyond the number found would add null pointers.
        if (skill.targets != Reach::All)
            targets.resize(std::min<std::size_t>(targets.size(), skill.targets == Reach::One ? 1 : 2));
        return targets;
    }

    void use(const Unit& actor, const SkillKind& skill, int power, const Units& targets) {
        Json hits;
        for (Unit* target : targets) {
            // Luck is rolled anew for each target. Health changes before the buff is considered,
            // so a target felled by the blow does not receive one.
            Json hit = change(*target, healthChange(actor, skill, power, *target));
            // The client keeps a buff that a card already has, with the rounds that it has left.
            if (skill.buff.id != 0 && target->isAlive() && !target->has(skill.buff.id)) {
                target->buffs.push_back({&skill, skill.buff.rounds});
                hit["buff"].push_back({{"buffId", skill.buff.id},
                                       {"buffName", skill.buff.name},
                                       {"affect", skill.buff.affect},
                                       {"lastRound", skill.buff.rounds}});
            }
            hits.push_back(std::move(hit));
        }
        // The reference leads into m_actions and may not outlast the next push, so the banner is
        // added at once.
        Json& action = record(actor, skill.targets == Reach::All ? Volley::AllAtOnce : Volley::OneByOne, hits);
        if (!skill.key.empty())
            action["skill"] = {{"skillName", skill.name}, {"startSpecial", skill.cast}, {"affectSpecial", skill.hit}};
        // This must happen before isOver is asked again, or a side whose last fighter fell would
        // lose although a substitute could step in.
        replaceFallen();
    }

    // The result is negative for damage, positive for healing and 0 for a pure buff.
    int healthChange(const Unit& actor, const SkillKind& skill, int power, const Unit& target) {
        if (skill.kind == Effect::Buff) return 0;
        const double might = actor.strength(skill.stat);
        const double force = might * power / 100 * (100 + m_game.random(-kLuckPercent, kLuckPercent)) / 100;
        // Aim picks only wounded targets for a heal, so at least 1 health is missing and the
        // bounds of the clamp stay in order.
        if (skill.kind == Effect::Heal)
            return std::clamp(static_cast<int>(force), 1, target.fighter->stats.hp - target.fighter->health);

        // Equal might and defence give 0.5. With a force of 100 and no softening, the blow is 2 *
        // 100 * 0.5 = 100.
        const double piercing = might / (might + target.strength(Stat::Def));
        // A bonus to health or an elite factor raises the divisor: 200 hp with a bonus of 50 gives
        // 0.8, which turns a blow of 100 into 80.
        const double softening = target.fighter->stats.hp / target.strength(Stat::Hp);
        return -std::max(1, static_cast<int>(kPace * force * piercing * softening));
    }

    /// Poison and fire take their toll, in one action without a banner.
    void fester(Side side) {
        if (isOver()) return;
        // Nobody acts here, so the action is recorded under the first fighter that suffers.
        const Unit* first = nullptr;
        std::string effect;
        Json hits;
        for (Unit* unit : living([&](const Unit& each) { return each.side == side; })) {
            int percent = 0;
            for (const Unit::Buff& buff : unit->buffs) {
                if (changesStat(buff.source->buff)) continue;
                percent += buff.source->buff.percent;
                // The action has room for one effect, so the last such buff found decides it for
                // the whole side.
                effect = buff.source->hit;
            }
            if (percent == 0) continue;
            // Measured by its kind's own health, or a boss's great store of it would melt away.
            const int usual = statsOf(m_game.world(), {.kind = unit->fighter->kind, .level = unit->fighter->level}).hp;
            hits.push_back(change(*unit, -std::max(1, usual * percent / 100)));
            if (!first) first = unit;
        }
        if (!first) return;
        record(*first, Volley::AllAtOnce, hits)["skill"] = {
            {"skillName", ""}, {"startSpecial", ""}, {"affectSpecial", effect}};
        replaceFallen();
    }

    /// Returns the target's entry in an action.
    static Json change(Unit& target, int amount) {
        Fighter& fighter = *target.fighter;
        fighter.health = std::max(0, fighter.health + amount);
        Json hit = {{"op", target.side}, {"index", indexOf(target.side, fighter.column)}, {"hp", fighter.health}};
        // Signed, and not cut to the health that was left: a blow of 50 against 30 health gives
        // "hp" 0 and "dam" -50.
        if (amount != 0) hit["dam"] = amount;
        if (target.isAlive()) return hit;
        // Emptying the list also means that a substitute who takes over this unit starts without
        // buffs.
        for (const Unit::Buff& buff : std::exchange(target.buffs, {}))
            hit["deBuff"].push_back({{"buffId", buff.source->buff.id}});
        return hit;
    }

    Json& record(const Unit& actor, Volley volley, const Json& hits) {
        // Numbered from 1 through the whole fight, not anew in each round.
        m_actions.push_back({{"action", m_actions.size() + 1},
                             {"round", m_round},
                             {"op", actor.side},
                             {"index", indexOf(actor.side, actor.fighter->column)},
                             {"type", volley},
                             {"target", hits}});
        return m_actions.back();
    }

    void replaceFallen() {
        // The swap puts the fallen fighter among the substitutes with no health, so it is not
        // chosen again. The unit keeps its pointer and its column.
        for (Unit& unit : m_units)
            for (Fighter& substitute : unit.army->substitutes)
                if (!unit.isAlive() && substitute.column == unit.fighter->column && substitute.health > 0)
                    std::swap(*unit.fighter, substitute);
    }

    Game& m_game;
    const Army& m_self;
    const Army& m_rival;
    // Filled by the constructor alone. Turn orders and target lists point into it, so it must not
    // grow during the fight.
    std::vector<Unit> m_units;
    int m_round = 0;
    Json m_actions = Json::array();
};

}  // namespace

bool Army::isWipedOut() const {
    // Waiting substitutes do not count, and an army without fighters is wiped out.
    return std::none_of(fighters.begin(), fighters.end(), [](const Fighter& fighter) { return fighter.health > 0; });
}

double Army::shareLeft() const {
    // Health is summed before dividing, so large fighters weigh more: 50 of 100 beside 0 of 300
    // gives 0.125.
    double left = 0;
    double full = 0;
    for (const Fighter& fighter : fighters) {
        left += fighter.health;
        full += fighter.stats.hp;
    }
    return full > 0 ? left / full : 0;
}

Json simulate(Game& game, Army& self, Army& rival, int rounds) {
    return Fight(game, self, rival).play(rounds);
}

}  // namespace sandbox
