#pragma once

#include "common/table/iPropertyTable.h"
#include "common/table/iTableLoadHelper.h"

namespace nsCommon {

/// The game's property tables by number and its enums by name, and their loading and saving.
class iTableManager {
public:
    virtual ~iTableManager() = default;

    /// The table with this number, new and empty if there was none.
    virtual iPropertyTable* AddPropertyTable(uint32_t number) = 0;
    virtual bool RemovePropertyTable(uint32_t number) = 0;
    virtual iPropertyTable* GetPropertyTable(uint32_t number) const = 0;
    virtual void ClearPropertyTable() = 0;

    /// An enum that exists keeps its values.
    virtual void AddEnum(const std::string& name, const TextRow& values) = 0;
    virtual void RemoveEnum(const std::string& name) = 0;
    /// -1 when the enum or the value is missing.
    virtual int GetEnumValue(const std::string& name, const std::string& text) const = 0;
    virtual std::string GetEnumString(const std::string& name, unsigned index) const = 0;
    virtual unsigned GetEnumCount(const std::string& name) const = 0;
    virtual void ClearEnum() = 0;

    /// Enums are loaded before the tables that use them; otherwise their columns become text columns.
    virtual bool LoadEnum(const std::string& name, iTableIOLoadHelper* loader) = 0;
    virtual bool SaveEnum(const std::string& name, iTableIOLoadHelper* loader) = 0;
    /// A failed import leaves the table as it was. A row of the wrong length ends the load with false; one with an
    /// over-long text is skipped. `defaultType` is that of columns declared without one, as int columns are saved.
    virtual bool LoadPropertyTable(uint32_t number, const std::string& name, iTableIOLoadHelper* loader,
                                   eTableItemType defaultType = eTableItemType::Int) = 0;
    virtual bool SavePropertyTable(uint32_t number, const std::string& name, iTableIOLoadHelper* loader) = 0;

    virtual bool LoadEnum(const void* bytes, size_t length, iTableMemeryLoadHelper* loader) = 0;
    virtual bool SaveEnum(std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) = 0;
    virtual bool LoadPropertyTable(uint32_t number, const void* bytes, size_t length, iTableMemeryLoadHelper* loader,
                                   eTableItemType defaultType = eTableItemType::Int) = 0;
    virtual bool SavePropertyTable(uint32_t number, std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) = 0;
};

/// The process-wide manager; after `TableManagerDestroy` it starts anew.
iTableManager* GetTableManager();
void TableManagerDestroy();

}  // namespace nsCommon
