/*
 * Creates players and finds them again by account and password, by store identity, or through the
 * cast list in the world's files. One Directory record maps accounts and store identities to
 * player ids, and also lists the cast members without an account. A new player starts in
 * newPlayer() without a hero. The hero comes later from giveHero(), which createHero() calls for a
 * newcomer and seedMember() for the cast.
 */
#include "sandbox/domain/Accounts.h"

#include "sandbox/Service.h"
#include "sandbox/core/Crypto.h"
#include "velmora/Settings.h"

#include <algorithm>

namespace sandbox {
namespace {

// Added to the counter: a nextId() of 7 gives player 1007.
constexpr int kFirstPlayerId = 1000;
constexpr int kHeroColumn = 2;
constexpr int kLentColumn = 3;
constexpr std::size_t kMaxAccountBytes = 64;
constexpr int kMaxNameLength = 20;

// A playerId of 0 marks an entry that was only just created. The rounds are kept per account, so
// that old passwords still match after the option changes.
struct Account {
    int playerId = 0;
    std::string salt;
    std::string hash;
    int rounds = 0;
};
SANDBOX_RECORD(Account, playerId, salt, hash, rounds)

struct Directory {
    std::map<std::string, Account> accounts;
    /// Player ids by a hash of store and identity, which may be a token.
    std::map<std::string, int> storeUsers;
    std::vector<int> townsfolk;
};
SANDBOX_RECORD(Directory, accounts, storeUsers, townsfolk)

// These mirror content/world/players.yaml.
struct Newcomer {
    Reward kit;
    int lent = 0;
};
SANDBOX_RECORD(Newcomer, kit, lent)

struct SpareCard {
    int kind = 0;
    int level = 1;
    int skillLevel = 1;
};
SANDBOX_RECORD(SpareCard, kind, level, skillLevel)

struct CastMember {
    // Empty for one of the townsfolk, who gets a player but no sign-in.
    std::string account;
    std::string name;
    std::string say;
    int role = 0;
    int level = 1;
    std::vector<int> team;
    std::vector<int> substitutes;
    std::vector<SpareCard> trained;
    Reward owns;
};
SANDBOX_RECORD(CastMember, account, name, say, role, level, team, substitutes, trained, owns)

struct Players {
    Newcomer newcomer;
    std::vector<CastMember> cast;
};
SANDBOX_RECORD(Players, newcomer, cast)

/// The number of characters; nothing for text that is not UTF-8 or holds control characters.
std::optional<int> lengthOf(const std::string& text) {
    // Unsigned, since bytes from 0x80 up would be negative in a signed char and count as control
    // characters.
    const auto isControl = [](unsigned char c) { return c < ' '; };
    // print() replaces bytes that are not UTF-8, so only valid text survives the round trip
    // unchanged.
    if (std::any_of(text.begin(), text.end(), isControl) || Json::parse(print(text)) != text) return std::nullopt;
    // Skips the continuation bytes of UTF-8, which look like 10xxxxxx: "é" is C3 A9 and counts as
    // 1.
    return std::count_if(text.begin(), text.end(), [](unsigned char c) { return (c & 0xC0) != 0x80; });
}

Player& newPlayer(Game& game) {
    const int id = kFirstPlayerId + game.nextId("player");
    game.state<Player>(id).id = id;
    return game.player(id);
}

// The hero joins every team, and each team takes the first formation the player has, so the world
// needs at least one free formation.
void giveHero(Game& game, Player& player, int role, int level) {
    const auto& kinds = game.world().cards();
    const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                   [&](const CardKind& each) { return each.isHero() && each.role == role; });
    require(kind != kinds.end(), "There is no such hero.");
    Card& hero = addCard(player, makeCard(game, kind->id, level));
    hero.hero = true;

    for (const FormationKind& formation : game.world().formations())
        if (formation.free) player.formations.insert(formation.id);
    for (Team& team : player.teams) {
        team.formation = *player.formations.begin();
        team.slots[kHeroColumn].card = hero.id;
    }
}

/// Fills the columns around the hero's, from the left.
void deploy(Game& game, Player& player, const std::vector<int>& kinds, int Slot::*place) {
    // Three kinds go to the columns 0, 1 and 3, as 2 is the hero's. at() throws when there are
    // more kinds than slots.
    int column = 0;
    for (const int kind : kinds) {
        if (column == kHeroColumn) ++column;
        const int cardId = addCard(player, makeCard(game, kind, player.level())).id;
        for (Team& team : player.teams) team.slots.at(column).*place = cardId;
        ++column;
    }
}

void seedMember(Game& game, const CastMember& member) {
    const bool playable = !member.account.empty();
    Player& player = playable ? signIn(game, member.account, velmora::settings::kSandboxPassword) : newPlayer(game);
    if (!playable) game.state<Directory>().townsfolk.push_back(player.id);
    player.name = member.name;
    player.say = member.say;
    player.lastLogin = game.now();

    giveHero(game, player, member.role, member.level);
    deploy(game, player, member.team, &Slot::card);
    deploy(game, player, member.substitutes, &Slot::substitute);
    for (const SpareCard& spare : member.trained)
        for (CardSkill& skill : addCard(player, makeCard(game, spare.kind, spare.level)).skills)
            skill.level = spare.skillLevel;

    // Cards are added directly, since nobody is there to be shown them.
    Reward owns = member.owns;
    // exchange() empties the list, so that grant() does not hand out the same cards again.
    for (const int kind : std::exchange(owns.cards, {})) addCard(player, makeCard(game, kind));
    grant(game, player, owns);
}

}  // namespace

Player& signIn(Game& game, const std::string& account, const std::string& password) {
    require(!account.empty(), "Enter an account name.");
    require(account.size() <= kMaxAccountBytes && lengthOf(account), "That account name cannot be used.");
    // operator[] adds an empty entry for an unknown name, and its playerId of 0 then means a new
    // game.
    Account& entry = game.state<Directory>().accounts[account];
    if (entry.playerId == 0) {
        entry = {.playerId = newPlayer(game).id, .salt = randomToken(), .rounds = game.passwordRounds()};
        entry.hash = hashPassword(password, entry.salt, entry.rounds);
    } else {
        require(secretsMatch(entry.hash, hashPassword(password, entry.salt, entry.rounds)), "Wrong password.");
    }
    return game.player(entry.playerId);
}

Player& signInThroughStore(Game& game, const std::string& store, const std::string& identity) {
    require(!identity.empty(), "The store did not say who you are.");
    // The store is part of the key, so equal identities from two stores are two players.
    int& playerId = game.state<Directory>().storeUsers[sha256(store + ":" + identity)];
    if (playerId == 0) playerId = newPlayer(game).id;
    return game.player(playerId);
}

bool hasAccount(Game& game, const std::string& account) {
    return game.state<Directory>().accounts.contains(account);
}

Player& playerOf(Game& game, const std::string& account) {
    require(hasAccount(game, account), "There is no account named " + account + ".");
    return game.player(game.state<Directory>().accounts.at(account).playerId);
}

void createHero(Game& game, Player& player, int role, const std::string& name) {
    require(!player.hasHero(), "You already have a hero.");
    const std::optional<int> length = lengthOf(name);
    // find_first_not_of() finds nothing in an empty name either, so this refuses both empty and
    // all-blank names.
    require(length && name.find_first_not_of(' ') != std::string::npos, "That name cannot be used.");
    require(*length <= kMaxNameLength, "That name is too long.");
    // Names are compared byte by byte, so "Anna" and "anna" can both exist.
    for (const Player* other : game.players()) require(other->name != name, "That name is taken.");

    const Newcomer& newcomer = game.world().read<Players>("players").newcomer;
    player.name = name;
    giveHero(game, player, role, 1);
    Card& lent = addCard(player, makeCard(game, newcomer.lent));
    lent.lent = true;
    player.team(player.mainTeam).slots[kLentColumn].card = lent.id;
    grant(game, player, newcomer.kit);
    // Fired last, so that hooks see the hero, the lent card and the kit.
    game.registry().fire(Registry::Event::HeroCreated, game, player);
}

// Meant to run once per database, as seed() in Realm.cpp ensures: a second run would deal the
// cards again and add the townsfolk twice.
void seedCast(Game& game) {
    for (const CastMember& member : game.world().read<Players>("players").cast) seedMember(game, member);
}

Player& veteran(Game& game) {
    return playerOf(game, "veteran");
}

Player& rival(Game& game) {
    return playerOf(game, "rival");
}

std::vector<Player*> townsfolk(Game& game) {
    std::vector<Player*> players;
    for (const int id : game.state<Directory>().townsfolk) players.push_back(&game.player(id));
    return players;
}

Json describe(const World& world, const Player& player) {
    // isOpenAllFormation goes out as 1 or 0, not as a boolean.
    return {{"playerId", player.id},
            {"playerName", player.name},
            {"say", player.say},
            {"inviteCode", player.inviteCode()},
            {"stamina", player.stamina.value},
            {"energy", player.energy.value},
            {"gold", player.gold},
            {"money", player.money},
            {"cardNum", player.cardCapacity},
            {"loginCount", player.loginCount},
            {"isOpenAllFormation", hasAllFormations(world, player) ? 1 : 0}};
}

}  // namespace sandbox
