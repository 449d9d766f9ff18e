/*
 * Looks up an effect by name in the effect table and copies the cells of its row, read by byte
 * offset, into a property value. The value holds its own strings, and a missing table or row gives
 * nullopt.
 */
#include "tavixsupport/ui/effect/stMagicEffectProperty.h"

#include "common/table/iTableManager.h"
#include "common/text/StringUtils.h"

namespace {

/// Byte offsets of the cells: the table must declare its columns in this order and with these widths.
enum Cell : size_t {
    kFollowUp = 32,
    kScreen = 64,
    kResourcePath = 96,
    // Each offset is the previous one plus that cell's width: the path's 64 bytes from 96 end at
    // 160. Widening a cell shifts all that follow.
    kLoop = 160,
    kBehind = 161,
    kType = 162,
    kTargetAnchor = 166,
    kElementAnchor = 168,
    kSound = 170,
    kSoundDelay = 202,
    kChained = 206,
};

std::string nameIn(const nsCommon::stProperty& row, Cell cell) {
    // Turns the table's null marks into an empty string, so that callers need only one test.
    const std::string text = row.text(cell);
    return nsCommon::Is_string_null(text) ? "" : text;
}

}  // namespace

std::optional<stMagicEffectProperty> stMagicEffectProperty::find(const std::string& name) {
    const nsCommon::iPropertyTable* table = nsCommon::GetTableManager()->GetPropertyTable(kMagicEffectTable);
    const nsCommon::stProperty* row = table ? table->GetProperty(name) : nullptr;
    if (!row) return std::nullopt;
    // The resource path is copied as it stands, without the null mapping that the other names get.
    return stMagicEffectProperty{
        .name = name,
        .followUpEffect = nameIn(*row, kFollowUp),
        .screenEffect = nameIn(*row, kScreen),
        .resourcePath = row->text(kResourcePath),
        .loops = row->read<uint8_t>(kLoop) != 0,
        .behindTarget = row->read<uint8_t>(kBehind) != 0,
        .type = row->read<eMagicEffectType>(kType),
        .targetAnchor = row->read<enNodeAnchor>(kTargetAnchor),
        .elementAnchor = row->read<enNodeAnchor>(kElementAnchor),
        .sound = nameIn(*row, kSound),
        .soundDelayMs = row->read<int32_t>(kSoundDelay),
        .chainedEffect = nameIn(*row, kChained),
    };
}
