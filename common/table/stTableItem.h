#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nsCommon {

/// The type of a column's cells.
enum class eTableItemType : uint32_t {
    Bool,
    Int8,
    Int16,
    Int32,
    Int,
    Float,
    Enum,
    String,
    String64,
    String128,
    String256,
    String512,
    String1024,
};

struct stTableItemTypeInfo {
    std::string_view name;
    uint32_t width;
};

/// Indexed by eTableItemType.
inline constexpr std::array<stTableItemTypeInfo, 13> kTableItemTypes{{
    {"bool", 1},
    {"int8", 1},
    {"int16", 2},
    {"int32", 4},
    {"int", 4},
    {"float", 4},
    {"enum", 2},
    {"string", 32},
    {"string64", 64},
    {"string128", 128},
    {"string256", 256},
    {"string512", 512},
    {"string1024", 1024},
}};

/// One column of a property table.
struct stTableItem {
    std::string name;
    /// As written in the header: the name of a type or of an enum.
    std::string typeName;
    /// The cell's width in bytes.
    uint32_t length = 0;
    eTableItemType type = eTableItemType::Int;
};

}  // namespace nsCommon
