/*
 * Turns raw table rows, found by the hexadecimal text of an id, into typed structs. The find
 * functions get a row through cMapLogic, read numbers at fixed byte offsets and send text cells
 * through textAt, on which the splitting into lists and triples is built. The offsets have to
 * match the layout of the table's rows. A missing row gives an empty optional, while a row with
 * empty cells still gives a struct.
 */
#include "Classes/logic/map/MapTables.h"

#include <charconv>

#include "Classes/logic/map/cMapLogic.h"
#include "Classes/util/Comic.h"
#include "Classes/util/Paths.h"
#include "common/table/stProperty.h"
#include "common/text/StringFormat.h"
#include "common/text/StringUtils.h"

using nsCommon::stProperty;
using nsCommon::StringToInt;

namespace {

const stProperty* findRow(uint32_t tableNumber, uint32_t id) {
    return cMapLogic::GetMapProperty(tableNumber, mapRowKey(id));
}

std::string textAt(const stProperty& row, size_t offset) {
    std::string text = row.text(offset);
    return nsCommon::Is_string_null(text) ? std::string() : text;
}

std::vector<std::string> listAt(const stProperty& row, size_t offset) {
    std::vector<std::string> entries;
    nsCommon::StringToKen(textAt(row, offset), "#", entries);
    return entries;
}

/// The entries of a list that have three parts; the others are skipped.
std::vector<std::vector<std::string>> triplesAt(const stProperty& row, size_t offset) {
    std::vector<std::vector<std::string>> triples;
    for (const std::string& entry : listAt(row, offset)) {
        std::vector<std::string> parts;
        nsCommon::StringToKen(entry, "=", parts);
        if (parts.size() == 3) triples.push_back(std::move(parts));
    }
    return triples;
}

// A cell "1=205=3#0=12=50" gives a card with picture 205 and count 3, then a reward that is no
// card with picture 12 and count 50.
std::vector<MapSceneRow::Reward> rewardsAt(const stProperty& row, size_t offset) {
    std::vector<MapSceneRow::Reward> rewards;
    for (const auto& parts : triplesAt(row, offset)) {
        rewards.push_back({StringToInt(parts[0]) != 0, StringToInt(parts[1]), StringToInt(parts[2])});
    }
    return rewards;
}

MapSectionRow readSection(const stProperty& row) {
    return {.id = mapIdOfKey(row.key()),
            .name = textAt(row, 32),
            .marker = {row.read<int32_t>(64), row.read<int32_t>(68)},
            .stageKeys = listAt(row, 72),
            .comic = textAt(row, 200)};
}

}  // namespace

// No prefix and no leading zeros: 0x20101 becomes "20101", which mapIdOfKey turns back into the
// same id.
std::string mapRowKey(uint32_t id) {
    return nsCommon::StringFormat("%x", id);
}

uint32_t mapIdOfKey(const std::string& key) {
    uint32_t id = mapId::kNone;
    // from_chars leaves `id` untouched when there is no number or one too big for 32 bits, so
    // kNone remains; after a valid start it ignores the rest.
    std::from_chars(key.data(), key.data() + key.size(), id, 16);
    return id;
}

std::vector<std::string> MapSectionRow::comicPages() const {
    // A comic that does not parse falls back to a default Comic.
    return Comic::parse(comic).value_or(Comic{}).pagePaths();
}

std::optional<MapSectionRow> MapSectionRow::find(uint32_t section) {
    const stProperty* row = findRow(kTable, section);
    return row ? std::optional(readSection(*row)) : std::nullopt;
}

std::vector<MapSectionRow> MapSectionRow::all() {
    std::vector<MapSectionRow> rows;
    // A table that is not there counts 0 rows, so the list is then empty.
    for (unsigned i = 0; i < cMapLogic::GetMapPropertyCount(kTable); ++i)
        rows.push_back(readSection(*cMapLogic::GetMapProperty(kTable, i)));
    return rows;
}

std::optional<MapStageRow> MapStageRow::find(uint32_t stage) {
    const stProperty* row = findRow(kTable, stage);
    if (!row) return std::nullopt;
    return MapStageRow{.name = textAt(*row, 32),
                       .intro = textAt(*row, 64),
                       .picture = row->read<int32_t>(192),
                       .battleBackground = row->read<int32_t>(196),
                       .sceneKeys = listAt(*row, 200),
                       .mapBackground = row->read<int32_t>(328)};
}

std::optional<MapSceneRow> MapSceneRow::find(uint32_t scene) {
    const stProperty* row = cMapLogic::GetMapSceneProperty(mapRowKey(scene));
    if (!row) return std::nullopt;
    // Start and size take a byte per coordinate, so neither side of a scene can pass 255 cells. A
    // `next` cell of "0" is read as empty by textAt and so becomes kNone, not scene 0.
    return MapSceneRow{.config = {.ground = textAt(*row, 64),
                                  .route = textAt(*row, 96),
                                  .objects = textAt(*row, 128),
                                  .start = {row->read<uint8_t>(160), row->read<uint8_t>(161)},
                                  .size = {row->read<uint8_t>(162), row->read<uint8_t>(163)}},
                       .rewards = rewardsAt(*row, 164),
                       .firstPassRewards = rewardsAt(*row, 292),
                       .images = listAt(*row, 356),
                       .tilesets = listAt(*row, 484),
                       .next = mapIdOfKey(textAt(*row, 612))};
}

std::optional<MapEffectRow> MapEffectRow::find(uint32_t scene) {
    const stProperty* row = findRow(kTable, scene);
    if (!row) return std::nullopt;
    MapEffectRow effects{.ground = {}, .hud = textAt(*row, 288)};
    for (const auto& parts : triplesAt(*row, 32)) {
        // "3=5=glow" places the effect "glow" at column 3, row 5.
        effects.ground.push_back({{StringToInt(parts[0]), StringToInt(parts[1])}, parts[2]});
    }
    return effects;
}
