#pragma once

#include <map>
#include <vector>

#include "common/json/Json.h"

/// One point of the destiny tree.
struct Destiny {
    int id = 0;
    int status = 0;
    int hp = 0;
    int atk = 0;
    int agi = 0;
    int def = 0;
    int mag = 0;
    int pointCost = 0;
    int goldCost = 0;

    explicit Destiny(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
};

/// The points of one destiny type.
struct DestinyList {
    std::vector<Destiny> destinies;

    explicit DestinyList(Json array) { UpdateData(array); }
    bool UpdateData(Json array);
    Destiny* findById(int id);
    void putDestiny(int id, int status);
};

/// The player's whole destiny tree and the bonuses it gives.
class PlayerDestiny {
public:
    int destinyNum = 0;
    int mapfirstNum = 0;
    int mapNum = 0;
    int typeCount = 0;
    int desHp = 0;
    int desAtk = 0;
    int desMag = 0;
    int desDef = 0;
    int desAgi = 0;

    explicit PlayerDestiny(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
    /// -1 for a type without an entry.
    int getTypeStatus(int type) const;
    DestinyList* getDestinyList(int type);
    void putTypeList(int type, int status) { m_typeStatus[type] = status; }

private:
    std::map<int, int> m_typeStatus;
    std::map<int, DestinyList> m_lists;
};
