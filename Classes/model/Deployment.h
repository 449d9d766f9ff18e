#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/json/Json.h"

/// One position of a team.
struct DeploymentItem {
    int cid = 0;  ///< The player card that fights here.
    int sid = 0;  ///< Its substitute.
    int x = 0;    ///< The column.

    DeploymentItem() = default;
    explicit DeploymentItem(Json json) { Load(json); }
    bool Load(Json json);
    void reverse() { std::swap(cid, sid); }
};

/// One of the player's teams.
struct Deployment {
    std::vector<DeploymentItem> items;
    int teamId = 0;
    int formationId = 0;

    Deployment() = default;
    explicit Deployment(Json json) { Load(json); }
    bool Load(Json json);
    void updateData(std::vector<DeploymentItem> newItems) { items = std::move(newItems); }
    void cleanAllItem() { items.clear(); }
};

/// One place of a formation.
struct FormationItem {
    int x = 0;
    int y = 0;

    FormationItem() = default;
    explicit FormationItem(Json json) { Load(json); }
    bool Load(Json json);
};

/// A shape that a team can stand in; its places are sorted by column.
struct Formation {
    std::vector<FormationItem> items;
    std::string name;
    int fid = 0;

    Formation() = default;
    explicit Formation(Json json) { Load(json); }
    bool Load(Json json);
    const FormationItem* getItemByPosX(int x) const;
    void sortAllItem();
    void cleanAllItem() { items.clear(); }
    static bool compareT(const FormationItem& a, const FormationItem& b) { return a.x < b.x; }
};
