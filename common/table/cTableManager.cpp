#include "common/table/cTableManager.h"

#include <algorithm>

namespace nsCommon {
namespace {

std::unique_ptr<cTableManager> s_manager;

/// A staged table for the length of one load or save.
class StagedTable {
public:
    explicit StagedTable(iTableLoadManager* staging) : m_staging(staging), m_handle(staging->CreateHandle()) {}
    StagedTable(const StagedTable&) = delete;
    StagedTable& operator=(const StagedTable&) = delete;
    ~StagedTable() { m_staging->ReleaseHandle(m_handle); }

    operator uint32_t() const { return m_handle; }

private:
    iTableLoadManager* m_staging;
    uint32_t m_handle;
};

const stTableItemTypeInfo& infoOf(eTableItemType type) {
    return kTableItemTypes.at(static_cast<size_t>(type));
}

}  // namespace

iTableManager* GetTableManager() {
    if (!s_manager) s_manager = std::make_unique<cTableManager>();
    return s_manager.get();
}

void TableManagerDestroy() {
    s_manager.reset();
}

cPropertyTable* cTableManager::AddPropertyTable(uint32_t number) {
    auto& table = m_tables[number];
    if (!table) {
        table = std::make_unique<cPropertyTable>(number);
        table->SetTableManager(this);
    }
    return table.get();
}

cPropertyTable* cTableManager::GetPropertyTable(uint32_t number) const {
    const auto found = m_tables.find(number);
    return found == m_tables.end() ? nullptr : found->second.get();
}

const TextRow* cTableManager::GetEnum(const std::string& name) const {
    const auto found = m_enums.find(name);
    return found == m_enums.end() ? nullptr : &found->second;
}

int cTableManager::GetEnumValue(const std::string& name, const std::string& text) const {
    const TextRow* values = GetEnum(name);
    if (!values) return -1;
    const auto found = std::find(values->begin(), values->end(), text);
    return found == values->end() ? -1 : static_cast<int>(found - values->begin());
}

std::string cTableManager::GetEnumString(const std::string& name, unsigned index) const {
    return index < GetEnumCount(name) ? (*GetEnum(name))[index] : "";
}

unsigned cTableManager::GetEnumCount(const std::string& name) const {
    const TextRow* values = GetEnum(name);
    return values ? static_cast<unsigned>(values->size()) : 0;
}

void cTableManager::GetAllEnumName(TextRow& names) const {
    for (const auto& [name, values] : m_enums) names.push_back(name);
}

eTableItemType cTableManager::typeNamed(const std::string& typeName) const {
    for (size_t type = 0; type < kTableItemTypes.size(); ++type)
        if (kTableItemTypes[type].name == typeName) return static_cast<eTableItemType>(type);
    return GetEnum(typeName) ? eTableItemType::Enum : eTableItemType::String;
}

void cTableManager::GetItemFromString(const std::string& text, stTableItem& item, eTableItemType defaultType) const {
    const size_t open = text.find('(');
    const size_t close = text.find(')');
    const bool typed = close != std::string::npos && open < close;
    item.name = typed ? text.substr(0, open) : text;
    item.typeName = typed ? text.substr(open + 1, close - open - 1) : std::string(infoOf(defaultType).name);
    item.type = typeNamed(item.typeName);
    item.length = infoOf(item.type).width;
}

void cTableManager::GetStringFromItem(const stTableItem& item, std::string& text) const {
    text = item.type == eTableItemType::Int ? item.name : item.name + "(" + item.typeName + ")";
}

bool cTableManager::LoadEnum(uint32_t handle, iTableLoadManager* staging) {
    if (!staging) return false;
    for (unsigned row = 0; row < staging->GetEnumCount(handle); ++row) {
        TextRow cells;
        staging->GetColumns(handle, row, cells);
        if (cells.empty()) continue;  // A row without cells names no enum.
        std::string name;
        TextRow values;
        staging->GetEnum(handle, row, name, values);
        AddEnum(name, values);
    }
    return true;
}

bool cTableManager::SaveEnum(uint32_t handle, iTableLoadManager* staging) {
    if (!staging) return false;
    staging->SetEnumCount(handle, static_cast<unsigned>(m_enums.size()));
    unsigned row = 0;
    for (const auto& [name, values] : m_enums) staging->SetEnum(handle, row++, name, values);
    return true;
}

bool cTableManager::LoadPropertyTable(uint32_t number, uint32_t handle, iTableLoadManager* staging,
                                      eTableItemType defaultType) {
    if (!staging) return false;
    cPropertyTable& table = *AddPropertyTable(number);
    table.ClearItem();
    table.ClearProperty();

    TextRow texts;
    staging->GetColumns(handle, 0, texts);
    for (const std::string& declaration : texts) {
        stTableItem item;
        GetItemFromString(declaration, item, defaultType);
        table.AddItem(item);
    }
    for (unsigned row = 1; row < staging->GetRowCount(handle); ++row) {
        staging->GetColumns(handle, row, texts);
        if (texts.size() != table.GetItemCount()) return false;
        table.AddProperty(texts);
    }
    return true;
}

bool cTableManager::SavePropertyTable(uint32_t number, uint32_t handle, iTableLoadManager* staging) {
    const cPropertyTable* table = GetPropertyTable(number);
    if (!staging || !table) return false;
    staging->SetRowCount(handle, table->GetPropertyCount() + 1);

    TextRow texts(table->GetItemCount());
    stTableItem item;
    for (unsigned column = 0; table->GetItem(column, item); ++column) GetStringFromItem(item, texts[column]);
    staging->SetColumns(handle, 0, texts);
    for (unsigned row = 0; table->Property2String(table->GetProperty(row), texts); ++row)
        staging->SetColumns(handle, row + 1, texts);
    return true;
}

bool cTableManager::LoadEnum(const std::string& name, iTableIOLoadHelper* loader) {
    const StagedTable staged(m_loadManager);
    return !name.empty() && m_loadManager->ImportEnum(staged, name, loader) && LoadEnum(staged, m_loadManager);
}

bool cTableManager::SaveEnum(const std::string& name, iTableIOLoadHelper* loader) {
    const StagedTable staged(m_loadManager);
    return !name.empty() && SaveEnum(staged, m_loadManager) && m_loadManager->ExportEnum(staged, name, loader);
}

bool cTableManager::LoadPropertyTable(uint32_t number, const std::string& name, iTableIOLoadHelper* loader,
                                      eTableItemType defaultType) {
    const StagedTable staged(m_loadManager);
    return !name.empty() && m_loadManager->ImportTable(staged, name, loader) &&
           LoadPropertyTable(number, staged, m_loadManager, defaultType);
}

bool cTableManager::SavePropertyTable(uint32_t number, const std::string& name, iTableIOLoadHelper* loader) {
    const StagedTable staged(m_loadManager);
    return !name.empty() && SavePropertyTable(number, staged, m_loadManager) &&
           m_loadManager->ExportTable(staged, name, loader);
}

bool cTableManager::LoadEnum(const void* bytes, size_t length, iTableMemeryLoadHelper* loader) {
    const StagedTable staged(m_loadManager);
    return bytes && length > 0 && m_loadManager->ImportEnum(staged, bytes, length, loader) &&
           LoadEnum(staged, m_loadManager);
}

bool cTableManager::SaveEnum(std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) {
    const StagedTable staged(m_loadManager);
    return SaveEnum(staged, m_loadManager) && m_loadManager->ExportEnum(staged, bytes, loader);
}

bool cTableManager::LoadPropertyTable(uint32_t number, const void* bytes, size_t length, iTableMemeryLoadHelper* loader,
                                      eTableItemType defaultType) {
    const StagedTable staged(m_loadManager);
    return bytes && length > 0 && m_loadManager->ImportTable(staged, bytes, length, loader) &&
           LoadPropertyTable(number, staged, m_loadManager, defaultType);
}

bool cTableManager::SavePropertyTable(uint32_t number, std::vector<uint8_t>& bytes, iTableMemeryLoadHelper* loader) {
    const StagedTable staged(m_loadManager);
    return SavePropertyTable(number, staged, m_loadManager) && m_loadManager->ExportTable(staged, bytes, loader);
}

}  // namespace nsCommon
