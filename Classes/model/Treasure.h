#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/json/Json.h"

/// The definition of one prop.
struct Treasure {
    int treasureId = 0;
    std::string name;
    int type = 0;
    std::string description;
    int icon = 0;
    int isDirectUse = 0;
    std::string param;
    bool isTrade = false;
    bool isGift = false;

    Treasure() = default;
    explicit Treasure(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
};

/// The definitions of all props.
struct TreasureList {
    /// Far more kinds of prop than the game has; a longer list is cut.
    static constexpr size_t kMostKinds = 2000;

    std::vector<Treasure> treasures;

    explicit TreasureList(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
    const Treasure* findById(int treasureId) const;
};

/// How many of one prop the player holds.
struct Treasurepack {
    int num = 0;
    int treasureId = 0;

    Treasurepack() = default;
    explicit Treasurepack(Json json);
};

/// The player's backpack. An entry stays when its count reaches 0.
struct TreasurepackList {
    std::vector<Treasurepack> packs;

    TreasurepackList() = default;
    explicit TreasurepackList(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
    bool addOneTreasurepack(Json entry);
    bool addTreasurepack(Json array);
    /// Good until the next entry is added.
    Treasurepack* findById(int treasureId);
    /// 0 for a prop without an entry.
    int countOf(int treasureId) const;
    /// Does nothing when fewer than `n` are held.
    void removeNumById(int treasureId, int n);
    void newNumById(int treasureId, int n);
};
