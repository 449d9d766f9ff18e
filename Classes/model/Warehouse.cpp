/*
 * Lists what waits in the player's warehouse and, when something is taken out, moves it to where
 * it belongs. removeWarehouse first hands the goods in "msg" to the backpack, the card bag or the
 * player's data, and then drops the entry from the list.
 */
#include "Classes/model/Warehouse.h"

#include "Classes/model/GameData.h"
#include "Classes/model/Records.h"

namespace {

// The order is the server's numbering: a reply's "type" is cast straight to this, so 0 is Prop and
// 3 is Money.
enum class Goods { Prop, Card, Gold, Money };

}  // namespace

Warehouse::Warehouse(Json json) {
    json.read("createTime", createTime);
    json.read("icon", icon);
    json.read("num", num);
    json.read("des", des);
    json.read("warehouseId", warehouseId);
    json.read("id", id);
    json.read("warehouseType", warehouseType);
    json.read("finishTime", finishTime);
    json.read("name", name);
    json.read("type", type);
}

bool WarehouseList::UpdateData(Json json) {
    if (json.isNull()) return false;
    items = loadRecords<Warehouse>(json["list"], kMostEntries, "warehouse entries");
    return true;
}

void WarehouseList::removeById(int warehouseId) {
    eraseRecord(items, &Warehouse::warehouseId, warehouseId);
}

int WarehouseList::getNumByType(int warehouseType) const {
    return static_cast<int>(std::ranges::count(items, warehouseType, &Warehouse::warehouseType));
}

void WarehouseList::removeWarehouse(Json reply, bool single) {
    cPlayer& player = *g_GetPlayer();
    // A type outside the enum matches no case and gives nothing, yet the entry is still removed
    // below.
    switch (static_cast<Goods>(reply["type"].integer())) {
        case Goods::Prop: player.getTreasurepack()->addOneTreasurepack(reply["msg"]); break;
        case Goods::Card:
            if (single) {
                player.getCardBag()->AddCard(reply["msg"]);
            } else {
                player.getCardBag()->AddCards(reply["msg"]);
            }
            break;
        // The field is read over, not added to: "msg" carries the new total, so 100 gold and a
        // "msg" of 150 leave 150.
        case Goods::Gold: reply.read("msg", player.getPlayerData()->gold); break;
        case Goods::Money: reply.read("msg", player.getPlayerData()->money); break;
    }
    removeById(reply["removeWarehouse"].integer());
}
