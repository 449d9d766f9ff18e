#pragma once

#include "sandbox/domain/Card.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

inline constexpr int kMaxStamina = 30;
inline constexpr int kMaxEnergy = 3;
inline constexpr int kTeamColumns = 5;
inline constexpr int kTeamCount = 3;

/// Points that come back with time.
struct Gauge {
    int value = 0;
    /// When the point that is now recovering began to.
    std::int64_t since = 0;

    void recover(std::int64_t now, int maximum, int secondsPerPoint);
};

/// The card that stands in one column of a team and its substitute; 0 for none.
struct Slot {
    int card = 0;
    int substitute = 0;
};

/// One of a player's three deployments.
struct Team {
    int formation = 0;
    std::array<Slot, kTeamColumns> slots;

    bool holds(int cardId) const;
};

/// A tab of the warehouse.
enum class Shelf { General, Temporary, Social };

/// Something that waits in a player's warehouse.
struct Parcel {
    /// Numbered as the client's "type".
    enum class Type { Prop, Card, Gold, Money };

    int id = 0;
    Type type = Type::Prop;
    Shelf shelf = Shelf::General;
    int prop = 0;
    int count = 1;
    Card card;
    std::string note;
    std::int64_t arrived = 0;
};

/// What every service may need of a player. Whatever takes something away refuses when there is too little.
struct Player {
    int id = 0;
    /// Empty until the hero has been created.
    std::string name;
    std::string say;
    int loginCount = 0;
    /// When the player was last seen: at a login, and at each heartbeat of the push link.
    std::int64_t lastLogin = 0;

    int gold = 0;
    /// The currency that is bought, which players know as gems.
    int money = 0;
    int moneySpent = 0;
    int destinyPoints = 0;
    /// What the lit destinies add to the hero.
    Stats destiny;
    Gauge stamina{kMaxStamina};
    Gauge energy{kMaxEnergy};

    /// A list, so that a reference to one card outlives the coming and going of others.
    std::list<Card> cards;
    int cardCapacity = 0;
    /// Every kind of card that the player has ever owned.
    std::set<int> collected;
    /// Counts by prop id.
    std::map<int, int> props;
    /// Counts by the kind of card that they make.
    std::map<int, int> pieces;
    std::vector<Parcel> warehouse;

    std::array<Team, kTeamCount> teams;
    /// Teams are numbered from 1.
    int mainTeam = 1;
    std::set<int> formations;

    void spendGold(int amount);
    void spendMoney(int amount);
    void spendStamina(int amount);
    void spendEnergy(int amount);
    void spendProp(int propId, int count = 1);
    int propCount(int propId) const;

    bool hasHero() const;
    Card& hero();
    const Card& hero() const;
    /// The hero's level; 0 before there is one.
    int level() const;
    /// Null when the bag does not hold it.
    const Card* findCard(int cardId) const;
    Card& card(int cardId);
    const Card& card(int cardId) const;
    /// Takes a card out of the bag, to be used up or handed on. Refuses the hero, and lent and deployed cards.
    Card takeCard(int cardId);
    bool isDeployed(int cardId) const;

    Team& team(int teamId);
    const Team& team(int teamId) const;

    std::string inviteCode() const;
};

}  // namespace sandbox
