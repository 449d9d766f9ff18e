#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/domain/Player.h"

namespace sandbox {

class Game;
class World;

/// A card that nobody owns, without ids: a monster, or an example of its kind.
Card sampleCard(const World& world, int kind, int level = 1);
/// A card with ids of its own, in nobody's bag yet.
Card makeCard(Game& game, int kind, int level = 1);
/// A skill at its first level, with an id of its own.
CardSkill makeSkill(Game& game, const std::string& key);
/// Puts a card into the bag, full or not.
Card& addCard(Player& player, Card card);
bool isBagFull(const Player& player);

/// Without fates and destiny.
Stats statsOf(const World& world, const Card& card);
/// What its fates, and for the hero the destinies, add to a card while it fights in this team.
Stats bonusOf(const World& world, const Player& owner, const Card& card, const Team& team);
int healthOf(const World& world, const Card& card);
/// Kept between 0 and full health.
void setHealth(const World& world, Card& card, int health);
void heal(Card& card);

int maxLevelOf(const World& world, const Card& card);
/// The experience that leads to the next level; 0 at the last.
int maxExpOf(const World& world, const Card& card);
int maxExpOf(const World& world, const CardSkill& skill);
/// The chance, in percent, that the skill is used.
int rateOf(const World& world, const CardSkill& skill);
/// Its worth in gold.
int valueOf(const World& world, const Card& card);
int refineryExpOf(const World& world, const Card& card);
int piecesNeeded(const World& world, int kind);
bool isTradable(const World& world, const Card& card);

/// Gives experience to one of the player's cards; a hero who gains a level also regains all stamina and energy.
/// Returns the card's entry for a battle report's "update", which has a "card" when it gained a level.
Json giveExperience(const World& world, Player& player, Card& card, int amount);

/// The client's full record of a card, with the bonuses that it has in its owner's main team.
Json describe(const World& world, const Player& owner, const Card& card);
/// With the bonuses that it has in this team.
Json describe(const World& world, const Player& owner, const Card& card, const Team& team);
/// Without an owner or bonuses.
Json describe(const World& world, const Card& card);
Json describe(const World& world, const CardSkill& skill);
/// Every card in the bag.
Json describeCards(const World& world, const Player& owner);

}  // namespace sandbox
