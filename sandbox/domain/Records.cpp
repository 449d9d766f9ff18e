/*
 * Names, for each type that makes up a player, the members that belong to its stored form. A
 * member added to one of these structs has to be added to its list here to be stored.
 */
#include "sandbox/domain/Records.h"

namespace sandbox {

SANDBOX_RECORD(Stats, hp, atk, def, mag, agi)
SANDBOX_RECORD(CardSkill, id, key, level, exp)
SANDBOX_RECORD(Card, id, kind, level, exp, star, hero, lent, wounds, fallen, strengthened, inherited, skills)
SANDBOX_RECORD(Gauge, value, since)
SANDBOX_RECORD(Slot, card, substitute)
SANDBOX_RECORD(Team, formation, slots)
SANDBOX_RECORD(Parcel, id, type, shelf, prop, count, card, note, arrived)
SANDBOX_RECORD(Player, id, name, say, loginCount, lastLogin, gold, money, moneySpent, destinyPoints, destiny, stamina,
               energy, cards, cardCapacity, collected, props, pieces, warehouse, teams, mainTeam, formations)

}  // namespace sandbox
