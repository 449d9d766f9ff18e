#pragma once

#include <cstddef>
#include <cstdint>

#include "common/table/TextTable.h"

namespace nsCommon {

/// Moves whole text tables to and from storage in which each has a name. Every operation is true on success.
class iTableIOLoadHelper {
public:
    virtual ~iTableIOLoadHelper() = default;

    virtual bool IsEnumExistIO(const std::string& name) = 0;
    virtual bool IsTableExistIO(const std::string& name) = 0;
    virtual bool ImportEnum(const std::string& name, TextTable& rows) = 0;
    virtual bool ExportEnum(const std::string& name, const TextTable& rows) = 0;
    virtual bool ImportTable(const std::string& name, TextTable& rows) = 0;
    virtual bool ExportTable(const std::string& name, const TextTable& rows) = 0;
};

/// The same to and from bytes in memory.
class iTableMemeryLoadHelper {
public:
    virtual ~iTableMemeryLoadHelper() = default;

    virtual bool ImportEnum(const void* bytes, size_t length, TextTable& rows) = 0;
    virtual bool ExportEnum(std::vector<uint8_t>& bytes, const TextTable& rows) = 0;
    virtual bool ImportTable(const void* bytes, size_t length, TextTable& rows) = 0;
    virtual bool ExportTable(std::vector<uint8_t>& bytes, const TextTable& rows) = 0;
};

}  // namespace nsCommon
