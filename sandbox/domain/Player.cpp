/*
 * Implements the rules by which a player's balances, bag and teams change. Checks go through
 * require and come before the change they guard, so a refused request leaves the player as it was.
 * The spend methods share one helper, and the mutable getters reuse the const ones, so each check
 * is written once.
 */
#include "sandbox/domain/Player.h"

#include "sandbox/core/Refusal.h"

#include <algorithm>
#include <utility>

namespace sandbox {
namespace {

constexpr int kFirstInviteCode = 470'000;

// A negative amount is refused first, since subtracting it would raise the balance.
void spend(int& balance, int amount, const std::string& what) {
    require(amount >= 0, "That is not a valid amount.");
    require(balance >= amount, "You do not have enough " + what + ".");
    balance -= amount;
}

}  // namespace

// Only whole points count, and the rest of the time is carried over: with 300 seconds per point,
// 650 seconds give 2 points and move `since` on by 600. A full gauge restarts at `now`, so no time
// is saved up while it is full. If the clock has gone back, nothing is gained and `since` follows
// it.
void Gauge::recover(std::int64_t now, int maximum, int secondsPerPoint) {
    const std::int64_t points = std::max<std::int64_t>(now - since, 0) / secondsPerPoint;
    value = static_cast<int>(std::min<std::int64_t>(value + points, maximum));
    since = value == maximum ? now : std::min(since + points * secondsPerPoint, now);
}

bool Team::holds(int cardId) const {
    return std::any_of(slots.begin(), slots.end(),
                       [&](const Slot& slot) { return slot.card == cardId || slot.substitute == cardId; });
}

void Player::spendGold(int amount) {
    spend(gold, amount, "gold");
}

void Player::spendMoney(int amount) {
    spend(money, amount, "gems");
    // Comes after the check in spend, so a refused purchase is not counted.
    moneySpent += amount;
}

void Player::spendStamina(int amount) {
    spend(stamina.value, amount, "stamina");
}

void Player::spendEnergy(int amount) {
    spend(energy.value, amount, "energy");
}

// Works on a copy of the count and drops the entry at 0, so that used-up props do not linger in
// the map.
void Player::spendProp(int propId, int count) {
    int left = propCount(propId);
    spend(left, count, "of that item");
    if (left == 0)
        props.erase(propId);
    else
        props[propId] = left;
}

int Player::propCount(int propId) const {
    const auto found = props.find(propId);
    return found == props.end() ? 0 : found->second;
}

bool Player::hasHero() const {
    return std::any_of(cards.begin(), cards.end(), [](const Card& card) { return card.hero; });
}

const Card& Player::hero() const {
    require(hasHero(), "Choose a hero first.");
    return *std::find_if(cards.begin(), cards.end(), [](const Card& card) { return card.hero; });
}

Card& Player::hero() {
    // as_const picks the const overload; without it this method would call itself forever. The
    // cast is valid because this object is not const.
    return const_cast<Card&>(std::as_const(*this).hero());
}

int Player::level() const {
    return hasHero() ? hero().level : 0;
}

const Card* Player::findCard(int cardId) const {
    const auto found = std::find_if(cards.begin(), cards.end(), [&](const Card& card) { return card.id == cardId; });
    return found == cards.end() ? nullptr : &*found;
}

const Card& Player::card(int cardId) const {
    const Card* found = findCard(cardId);
    require(found != nullptr, "You do not have that card.");
    return *found;
}

Card& Player::card(int cardId) {
    return const_cast<Card&>(std::as_const(*this).card(cardId));
}

// The copy is made first because removal destroys the card in the list, and with it any reference
// to it. `collected` keeps the kind.
Card Player::takeCard(int cardId) {
    Card taken = card(cardId);
    require(!taken.hero, "Your hero stays with you.");
    require(!taken.lent, "That card is only lent to you.");
    require(!isDeployed(cardId), "Take that card out of your teams first.");
    cards.remove_if([&](const Card& card) { return card.id == cardId; });
    return taken;
}

bool Player::isDeployed(int cardId) const {
    return std::any_of(teams.begin(), teams.end(), [&](const Team& team) { return team.holds(cardId); });
}

const Team& Player::team(int teamId) const {
    require(teamId >= 1 && teamId <= kTeamCount, "There is no such team.");
    return teams[teamId - 1];
}

Team& Player::team(int teamId) {
    return const_cast<Team&>(std::as_const(*this).team(teamId));
}

// Player 5 gets "470005".
std::string Player::inviteCode() const {
    return std::to_string(kFirstInviteCode + id);
}

}  // namespace sandbox
