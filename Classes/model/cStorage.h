#pragma once

#include <string>
#include <vector>

#include "Classes/model/Records.h"

/// Items that the player has put away. The server describes none, so it stays empty.
class cStorage {
public:
    bool Load(Json) { return true; }
    bool FetchItem(int id) { return eraseRecord(m_items, &Item::id, id); }

private:
    struct Item {
        int id = 0;
        std::string name;
        std::string description;
    };

    std::vector<Item> m_items;
};
