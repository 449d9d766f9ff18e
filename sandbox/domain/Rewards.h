#pragma once

#include "sandbox/core/Json.h"
#include "sandbox/domain/Player.h"

namespace sandbox {

class Game;
class World;

/// Things to give to a player. World files write one as `{gold: 500, props: {6: 2}, cards: [201]}`.
struct Reward {
    int money = 0;
    int gold = 0;
    int destiny = 0;
    /// Counts by prop id.
    std::map<int, int> props;
    /// Counts by the kind of card that they make.
    std::map<int, int> pieces;
    /// Kinds; each gives a new card.
    std::vector<int> cards;
    /// For the hero.
    int experience = 0;
    int cardSpace = 0;
    int formation = 0;
    /// The title of its popups.
    std::string reason;

    Reward& operator+=(const Reward& other);
};
SANDBOX_DECLARE_RECORD(Reward)

/// Where a reward is shown to come from. A box holds currencies, props and pieces; the rest is shown as usual.
enum class Box { None, Red, Gold };

/// Gives the reward, and returns it as the object that the client's reward queue applies and presents.
Json grant(Game& game, Player& player, const Reward& reward, Box box = Box::None);
/// Gives a card that exists already, into the warehouse when the bag is full. Returns its element of "card".
Json grantCard(Game& game, Player& player, Card card);

/// Leaves the reward's currencies, props and cards in the warehouse.
void deposit(Game& game, Player& player, const Reward& reward, Shelf shelf, const std::string& note);
void deposit(Game& game, Player& player, Card card, Shelf shelf, const std::string& note);

/// When the client asks for pending rewards; numbered as the parameter of "getRewardMsg".
enum class Occasion { Hub, LevelUp, Payment, Purchase };

/// Keeps a reward until the client asks on that occasion, or at the hub. Only then is it given.
void postReward(Game& game, const Player& player, Occasion occasion, const Reward& reward);
/// Gives what was posted for the occasion, and returns an array of what `grant` returned.
Json collectRewards(Game& game, Player& player, Occasion occasion);

/// One thing in a reward, for the lists that show a reward before it is given.
struct RewardItem {
    enum class Kind { Money, Gold, Destiny, Prop, Piece, Card, CardSpace, Formation };

    Kind kind;
    /// Of the prop, the card kind or the formation.
    int id;
    /// Among the card pictures for a card or a piece, else among the prop pictures.
    int icon;
    std::string name;
    int count;
    int quality = 0;
};
std::vector<RewardItem> itemsOf(const World& world, const Reward& reward);

}  // namespace sandbox
