#pragma once

#include <map>

#include "common/table/iTableLoadManager.h"

namespace nsCommon {

/// The store of staged text tables.
class cTableLoadManager : public iTableLoadManager {
public:
    uint32_t CreateHandle() override;
    void ReleaseHandle(uint32_t handle) override { m_stagedTables.erase(handle); }

    bool ImportEnum(uint32_t handle, const std::string& name, iTableIOLoadHelper* loader) override {
        return loader && loader->ImportEnum(name, m_stagedTables[handle]);
    }
    bool ExportEnum(uint32_t handle, const std::string& name, iTableIOLoadHelper* loader) override {
        return loader && loader->ExportEnum(name, m_stagedTables[handle]);
    }
    bool ImportTable(uint32_t handle, const std::string& name, iTableIOLoadHelper* loader) override {
        return loader && loader->ImportTable(name, m_stagedTables[handle]);
    }
    bool ExportTable(uint32_t handle, const std::string& name, iTableIOLoadHelper* loader) override {
        return loader && loader->ExportTable(name, m_stagedTables[handle]);
    }
    bool ImportEnum(uint32_t handle, const void* bytes, size_t length, iTableMemeryLoadHelper* loader) override {
        return loader && loader->ImportEnum(bytes, length, m_stagedTables[handle]);
    }
    bool ExportEnum(uint32_t handle, std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) override {
        return loader && loader->ExportEnum(bytes, m_stagedTables[handle]);
    }
    bool ImportTable(uint32_t handle, const void* bytes, size_t length, iTableMemeryLoadHelper* loader) override {
        return loader && loader->ImportTable(bytes, length, m_stagedTables[handle]);
    }
    bool ExportTable(uint32_t handle, std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) override {
        return loader && loader->ExportTable(bytes, m_stagedTables[handle]);
    }

    unsigned GetEnumCount(uint32_t handle) const override { return GetRowCount(handle); }
    void SetEnumCount(uint32_t handle, unsigned count) override { SetRowCount(handle, count); }
    void GetEnum(uint32_t handle, unsigned row, std::string& name, TextRow& values) const override;
    void SetEnum(uint32_t handle, unsigned row, const std::string& name, const TextRow& values) override;

    unsigned GetRowCount(uint32_t handle) const override;
    void SetRowCount(uint32_t handle, unsigned count) override;
    void GetColumns(uint32_t handle, unsigned row, TextRow& texts) const override;
    void SetColumns(uint32_t handle, unsigned row, const TextRow& texts) override;

private:
    uint32_t m_handleCounter = 0;
    std::map<uint32_t, TextTable> m_stagedTables;
};

}  // namespace nsCommon
