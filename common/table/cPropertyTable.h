#pragma once

#include "common/table/iPropertyTable.h"

namespace nsCommon {

/// The property table, with access to single cells.
class cPropertyTable : public iPropertyTable {
public:
    static constexpr uint32_t kNoOffset = 0xFFFFFFFF;

    explicit cPropertyTable(uint32_t tableId = 0) : m_tableId(tableId) {}

    unsigned GetPropertyCount() const override { return static_cast<unsigned>(m_properties.size()); }
    std::unique_ptr<stProperty> CreateProperty() const override;
    bool AddProperty(const stProperty* row) override;
    bool AddProperty(const TextRow& texts) override;
    bool DeleteProperty(unsigned index) override;
    bool DeleteProperty(std::string_view key) override { return DeleteProperty(GetPropertyIndex(key)); }
    bool DeleteProperty(const stProperty* row) override;
    bool InsertProprety(uint8_t position, const stProperty* row) override { return insertCopy(position, row); }
    void ClearProperty() override;
    uint32_t GetModifyFlag() const override { return m_modifyFlag; }
    void ClearModifyFlag() override { m_modifyFlag = 0; }

    stProperty* GetProperty(unsigned index) const override;
    stProperty* GetProperty(std::string_view key) const override { return GetProperty(GetPropertyIndex(key)); }
    stProperty* GetNextProperty(std::string_view key) const override { return GetProperty(GetPropertyIndex(key) + 1); }
    stProperty* GetPreviouProperty(std::string_view key) const override;
    unsigned GetPropertyIndex(std::string_view key) const override;

    unsigned GetItemCount() const override { return static_cast<unsigned>(m_items.size()); }
    void AddItem(const stTableItem& item) override;
    bool GetItem(unsigned index, stTableItem& item) const override;
    void ClearItem() override;

    bool String2Property(const TextRow& texts, stProperty* row) const override;
    bool Property2String(const stProperty* row, TextRow& texts) const override;
    unsigned GetPropertyDataLength() const override { return m_dataLength; }
    void SetTableManager(iTableManager* manager) override { m_tableManager = manager; }
    void SortByName(bool ascending = true, KeyComparison comparison = nullptr) override;

    uint32_t GetTableId() const { return m_tableId; }
    /// Where a column's cell starts in a row; kNoOffset when there is no such column.
    uint32_t GetDataOffset(unsigned column) const { return column < m_offsets.size() ? m_offsets[column] : kNoOffset; }
    /// A cell as text; "0" when there is no such column.
    void GetStringIndex(unsigned column, const stProperty* row, std::string& text) const;
    bool SetValueIndex(unsigned column, const std::string& text, stProperty* row) const;
    void SortByAsc(KeyComparison comparison);
    void SortByDes(KeyComparison comparison);

private:
    bool insertCopy(unsigned position, const stProperty* row);
    std::string cellText(const stTableItem& item, const stProperty& row, uint32_t offset) const;

    uint32_t m_modifyFlag = 0;
    uint32_t m_tableId;
    uint32_t m_dataLength = 0;
    std::vector<stTableItem> m_items;
    std::vector<uint32_t> m_offsets;
    std::vector<std::unique_ptr<stProperty>> m_properties;
    iTableManager* m_tableManager = nullptr;
};

}  // namespace nsCommon
