#pragma once

#include <map>

#include "common/table/cPropertyTable.h"
#include "common/table/iTableLoadManager.h"
#include "common/table/iTableManager.h"

namespace nsCommon {

/// The table manager, with the conversions between typed tables and staged text tables.
class cTableManager : public iTableManager {
public:
    cPropertyTable* AddPropertyTable(uint32_t number) override;
    bool RemovePropertyTable(uint32_t number) override { return m_tables.erase(number) > 0; }
    cPropertyTable* GetPropertyTable(uint32_t number) const override;
    void ClearPropertyTable() override { m_tables.clear(); }

    void AddEnum(const std::string& name, const TextRow& values) override { m_enums.try_emplace(name, values); }
    void RemoveEnum(const std::string& name) override { m_enums.erase(name); }
    int GetEnumValue(const std::string& name, const std::string& text) const override;
    std::string GetEnumString(const std::string& name, unsigned index) const override;
    unsigned GetEnumCount(const std::string& name) const override;
    void ClearEnum() override { m_enums.clear(); }

    bool LoadEnum(const std::string& name, iTableIOLoadHelper* loader) override;
    bool SaveEnum(const std::string& name, iTableIOLoadHelper* loader) override;
    bool LoadPropertyTable(uint32_t number, const std::string& name, iTableIOLoadHelper* loader,
                           eTableItemType defaultType = eTableItemType::Int) override;
    bool SavePropertyTable(uint32_t number, const std::string& name, iTableIOLoadHelper* loader) override;
    bool LoadEnum(const void* bytes, size_t length, iTableMemeryLoadHelper* loader) override;
    bool SaveEnum(std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) override;
    bool LoadPropertyTable(uint32_t number, const void* bytes, size_t length, iTableMemeryLoadHelper* loader,
                           eTableItemType defaultType = eTableItemType::Int) override;
    bool SavePropertyTable(uint32_t number, std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) override;

    const TextRow* GetEnum(const std::string& name) const;
    /// Appends the names in their order.
    void GetAllEnumName(TextRow& names) const;
    /// Reads a column declaration, "name" or "name(type)". An unknown type is an enum if there is one, else a string.
    void GetItemFromString(const std::string& text, stTableItem& item, eTableItemType defaultType) const;
    void GetStringFromItem(const stTableItem& item, std::string& text) const;

    bool LoadEnum(uint32_t handle, iTableLoadManager* staging);
    bool SaveEnum(uint32_t handle, iTableLoadManager* staging);
    bool LoadPropertyTable(uint32_t number, uint32_t handle, iTableLoadManager* staging, eTableItemType defaultType);
    bool SavePropertyTable(uint32_t number, uint32_t handle, iTableLoadManager* staging);

private:
    eTableItemType typeNamed(const std::string& typeName) const;

    std::map<std::string, TextRow> m_enums;
    std::map<uint32_t, std::unique_ptr<cPropertyTable>> m_tables;
    iTableLoadManager* m_loadManager = GetTableLoadMangaer();
};

}  // namespace nsCommon
