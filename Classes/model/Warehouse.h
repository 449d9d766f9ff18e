#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/json/Json.h"

/// Something that waits in the warehouse for the player to take it.
struct Warehouse {
    double createTime = 0;
    int icon = 0;
    int num = 0;
    std::string des;
    int warehouseId = 0;
    int id = 0;
    int warehouseType = 0;
    double finishTime = 0;
    std::string name;
    int type = 0;

    explicit Warehouse(Json json);
};

/// The player's warehouse.
struct WarehouseList {
    /// Ten times what a tab's counter shows. What waits stays on the server, so entries past these come to the list
    /// as the first are taken; only a server that means harm sends more.
    static constexpr size_t kMostEntries = 1000;

    std::vector<Warehouse> items;

    WarehouseList() = default;
    explicit WarehouseList(Json json) { UpdateData(json); }
    bool UpdateData(Json json);
    void removeById(int warehouseId);
    int getNumByType(int warehouseType) const;
    /// Gives the logged-in player what the reply hands out and drops its entry. With `single` a card is no array.
    void removeWarehouse(Json reply, bool single);
};
