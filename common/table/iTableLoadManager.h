#pragma once

#include "common/table/iTableLoadHelper.h"

namespace nsCommon {

/// Holds text tables, by handle, on their way between a loader and the table manager. Reading or writing a row that
/// does not exist does nothing.
class iTableLoadManager {
public:
    virtual ~iTableLoadManager() = default;

    virtual uint32_t CreateHandle() = 0;
    virtual void ReleaseHandle(uint32_t handle) = 0;

    virtual bool ImportEnum(uint32_t handle, const std::string& name, iTableIOLoadHelper* loader) = 0;
    virtual bool ExportEnum(uint32_t handle, const std::string& name, iTableIOLoadHelper* loader) = 0;
    virtual bool ImportTable(uint32_t handle, const std::string& name, iTableIOLoadHelper* loader) = 0;
    virtual bool ExportTable(uint32_t handle, const std::string& name, iTableIOLoadHelper* loader) = 0;
    virtual bool ImportEnum(uint32_t handle, const void* bytes, size_t length, iTableMemeryLoadHelper* loader) = 0;
    virtual bool ExportEnum(uint32_t handle, std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) = 0;
    virtual bool ImportTable(uint32_t handle, const void* bytes, size_t length, iTableMemeryLoadHelper* loader) = 0;
    virtual bool ExportTable(uint32_t handle, std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) = 0;

    virtual unsigned GetEnumCount(uint32_t handle) const = 0;
    virtual void SetEnumCount(uint32_t handle, unsigned count) = 0;
    /// The row's values go in front of those that `values` holds.
    virtual void GetEnum(uint32_t handle, unsigned row, std::string& name, TextRow& values) const = 0;
    virtual void SetEnum(uint32_t handle, unsigned row, const std::string& name, const TextRow& values) = 0;

    virtual unsigned GetRowCount(uint32_t handle) const = 0;
    virtual void SetRowCount(uint32_t handle, unsigned count) = 0;
    virtual void GetColumns(uint32_t handle, unsigned row, TextRow& texts) const = 0;
    virtual void SetColumns(uint32_t handle, unsigned row, const TextRow& texts) = 0;
};

iTableLoadManager* GetTableLoadMangaer();

}  // namespace nsCommon
