/*
 * Reads the player's teams and the formations they can stand in. A formation sorts its places by
 * column once they are loaded, while a team's positions stay in the order they were sent.
 */
#include "Classes/model/Deployment.h"

#include "Classes/model/Records.h"

bool DeploymentItem::Load(Json json) {
    json.read("cid", cid);
    json.read("sid", sid);
    json.read("x", x);
    return json.exists();
}

bool Deployment::Load(Json json) {
    if (json.isNull()) return false;
    json.read("teamId", teamId);
    json.read("formationId", formationId);
    items = loadRecords<DeploymentItem>(json["deployment"]);
    return true;
}

bool FormationItem::Load(Json json) {
    json.read("x", x);
    json.read("y", y);
    return json.exists();
}

bool Formation::Load(Json json) {
    if (json.isNull()) return false;
    json.read("fid", fid);
    name = json["name"].text("untitled formation");
    items = loadRecords<FormationItem>(json["pos"]);
    sortAllItem();
    return true;
}

// Null when no place has this column; of several in one column, the first after sorting is
// returned.
const FormationItem* Formation::getItemByPosX(int x) const {
    return findRecord(items, &FormationItem::x, x);
}

void Formation::sortAllItem() {
    std::ranges::stable_sort(items, compareT);
}
