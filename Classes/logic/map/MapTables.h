#pragma once

// The rows of the map's four tables, and where the files that they name are.

#include <optional>
#include <string>
#include <vector>

#include "Classes/logic/map/MapIds.h"
#include "Classes/logic/map/MapTypes.h"

inline std::string g_GetMapGroundName(const std::string& name) {
    return "content/map/ground/" + name + ".tmx";
}
inline std::string g_GetMapRouteName(const std::string& name) {
    return "content/map/route/" + name + ".tmx";
}
inline std::string g_GetMapObjectName(const std::string& name) {
    return "content/map/object/" + name + ".json";
}
inline std::string g_GetMapImageName(const std::string& name) {
    return "content/map/image/" + name + ".png";
}
inline std::string g_GetMapTsxName(const std::string& name) {
    return "content/map/tsx/" + name + ".tsx";
}
inline std::string g_GetMapUIName(const std::string& name) {
    return "content/map/ui/" + name;
}

/// An id as the key of its row.
std::string mapRowKey(uint32_t id);
/// `mapId::kNone` for text that does not start with a hexadecimal number.
uint32_t mapIdOfKey(const std::string& key);

// Each `find` gives nothing for a row that has not been downloaded. A text cell that is "0" reads as empty.

/// A part of the world.
struct MapSectionRow {
    static constexpr int kTable = 1;

    uint32_t id = mapId::kNone;
    std::string name;
    engine::Point marker;  ///< On the world picture.
    std::vector<std::string> stageKeys;
    std::string comic;  ///< A name, then the page count in parentheses.

    std::vector<std::string> comicPages() const;

    static std::optional<MapSectionRow> find(uint32_t section);
    static std::vector<MapSectionRow> all();
};

/// A series of scenes within a section.
struct MapStageRow {
    static constexpr int kTable = 2;

    std::string name;
    std::string intro;
    int picture = 0;
    int battleBackground = 0;
    std::vector<std::string> sceneKeys;
    int mapBackground = 0;  ///< Negative for none.

    static std::optional<MapStageRow> find(uint32_t stage);
};

/// One walkable map.
struct MapSceneRow {
    static constexpr int kTable = 3;

    struct Reward {
        bool isCard = false;
        int picture = 0;
        int count = 0;
    };

    strMapConfig config;
    std::vector<Reward> rewards;
    std::vector<Reward> firstPassRewards;
    std::vector<std::string> images;
    std::vector<std::string> tilesets;
    uint32_t next = mapId::kNone;

    static std::optional<MapSceneRow> find(uint32_t scene);
};

/// The effects that play while a scene is shown.
struct MapEffectRow {
    static constexpr int kTable = 5;

    struct Placed {
        engine::Point cell;
        std::string effect;
    };

    std::vector<Placed> ground;
    std::string hud;

    static std::optional<MapEffectRow> find(uint32_t scene);
};
