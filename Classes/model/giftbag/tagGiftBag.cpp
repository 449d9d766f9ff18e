/*
 * Rebuilds a gift bag's steps and their goods from JSON, cutting both lists at the bag's limits.
 */
#include "Classes/model/giftbag/tagGiftBag.h"

#include "Classes/model/Records.h"

namespace {

void loadGood(stActivityRewardGoods& good, Json json) {
    // The server sends no quality for these goods: their number stands in for it.
    json.read("num", good.count);
    json.read("num", good.quality);
    json.read("icon", good.icon);
    json.read("type", good.type);
    json.read("name", good.name);
}

}  // namespace

void tagGiftBag::UpdateGiftBagData(Json json) {
    entries.clear();
    json.read("startTime", startTime);
    json.read("endTime", endTime);

    // Both live outside the loops on purpose: a key missing from one element then keeps the value
    // of the one before.
    tagGiftBagData entry;
    stActivityRewardGoods good;
    for (const Json element : firstElements(json["all"], kMostEntries, "gift bag steps")) {
        element.read("des", entry.description);
        // Keeps the lowest bit only, so 3 counts as given and 2 does not.
        entry.state = element["status"].integer(entry.state) & 1;
        // An element without goods makes no step, yet its description and state still carry over
        // to the next.
        if (element["info"].isNull()) continue;

        entry.goods.clear();
        for (const Json info : firstElements(element["info"], kMostGoods, "gift bag goods")) {
            if (info.isNull()) continue;
            loadGood(good, info);
            entry.goods.push_back(good);
        }
        entries.push_back(entry);
    }
}
