#pragma once

#include <memory>
#include <string_view>

#include "common/table/TextTable.h"
#include "common/table/stProperty.h"
#include "common/table/stTableItem.h"

namespace nsCommon {

class iTableManager;

/// One of the game's data tables: typed columns, and rows found by the text of their first cell. A row stays where it
/// is in memory until it is deleted.
class iPropertyTable {
public:
    /// What has happened since `ClearModifyFlag`.
    enum ModifyFlag : uint32_t { kAppended = 1, kDeleted = 2, kInserted = 4 };
    /// Orders two keys, like strcmp.
    using KeyComparison = int (*)(const char*, const char*);

    virtual ~iPropertyTable() = default;

    virtual unsigned GetPropertyCount() const = 0;
    /// An all-zero row that is not in the table.
    virtual std::unique_ptr<stProperty> CreateProperty() const = 0;
    /// Appends a copy.
    virtual bool AddProperty(const stProperty* row) = 0;
    /// False, changing nothing, unless there is one text per column and each fits its cell.
    virtual bool AddProperty(const TextRow& texts) = 0;
    virtual bool DeleteProperty(unsigned index) = 0;
    virtual bool DeleteProperty(std::string_view key) = 0;
    virtual bool DeleteProperty(const stProperty* row) = 0;
    /// Inserts a copy before `position`, or appends it when there is no row there.
    virtual bool InsertProprety(uint8_t position, const stProperty* row) = 0;
    virtual void ClearProperty() = 0;
    virtual uint32_t GetModifyFlag() const = 0;
    virtual void ClearModifyFlag() = 0;

    virtual stProperty* GetProperty(unsigned index) const = 0;
    virtual stProperty* GetProperty(std::string_view key) const = 0;
    virtual stProperty* GetNextProperty(std::string_view key) const = 0;
    virtual stProperty* GetPreviouProperty(std::string_view key) const = 0;
    /// The row count when no row has the key.
    virtual unsigned GetPropertyIndex(std::string_view key) const = 0;

    virtual unsigned GetItemCount() const = 0;
    /// Columns are declared before the first row is added.
    virtual void AddItem(const stTableItem& item) = 0;
    virtual bool GetItem(unsigned index, stTableItem& item) const = 0;
    virtual void ClearItem() = 0;

    /// Stops with false at the first text that is too long for its cell.
    virtual bool String2Property(const TextRow& texts, stProperty* row) const = 0;
    /// An empty cell becomes "0".
    virtual bool Property2String(const stProperty* row, TextRow& texts) const = 0;
    virtual unsigned GetPropertyDataLength() const = 0;
    /// The manager knows the values of enum columns.
    virtual void SetTableManager(iTableManager* manager) = 0;
    /// Without a comparison, keys are ordered by their bytes.
    virtual void SortByName(bool ascending = true, KeyComparison comparison = nullptr) = 0;
};

}  // namespace nsCommon
