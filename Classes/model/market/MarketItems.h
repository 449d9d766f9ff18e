#pragma once

// What a deal can ask for.

#include <cstddef>
#include <string>
#include <vector>

#include "common/json/Json.h"

/// A kind of card, as a search finds it or a deal wants it.
struct MarketCard {
    uint16_t cardId = 0;
    int qualityId = 0;
    int icon = 0;
    std::string name;

    explicit MarketCard(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
};

struct MarketCardList {
    /// Far more kinds than a search finds among the game's cards; a longer list is cut.
    static constexpr size_t kMostKinds = 500;

    std::vector<MarketCard> cards;

    MarketCardList() = default;
    explicit MarketCardList(Json json, size_t most = kMostKinds) { UpdateData(json, most); }
    bool UpdateData(Json json, size_t most = kMostKinds);
};

/// So many of one prop.
struct MarketTreasure {
    int id = 0;
    int icon = 0;
    int num = 0;

    explicit MarketTreasure(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
};

/// How many things one deal can ask for.
inline constexpr int kWantedSlots = 3;

struct MarketTreasureList {
    std::vector<MarketTreasure> treasures;

    MarketTreasureList() = default;
    explicit MarketTreasureList(Json json) { UpdateData(json); }
    /// No more than a deal can ask for.
    bool UpdateData(Json json);
};

/// What one slot of a deal asks for.
struct WantedItem {
    enum class Kind { Empty, Card, Prop };

    Kind kind = Kind::Empty;
    /// Of the card kind or the prop.
    int id = 0;
    int icon = 0;
    int quality = 0;
    std::string name;
    int count = 1;

    bool isCard() const { return kind == Kind::Card; }
    bool isProp() const { return kind == Kind::Prop; }
};
