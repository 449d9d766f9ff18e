#include "common/table/cTableLoadManager.h"

namespace nsCommon {

iTableLoadManager* GetTableLoadMangaer() {
    static cTableLoadManager manager;
    return &manager;
}

uint32_t cTableLoadManager::CreateHandle() {
    m_stagedTables[++m_handleCounter].clear();
    return m_handleCounter;
}

void cTableLoadManager::GetEnum(uint32_t handle, unsigned row, std::string& name, TextRow& values) const {
    TextRow texts;
    GetColumns(handle, row, texts);
    if (texts.empty()) return;
    name = texts.front();
    values.insert(values.begin(), texts.begin() + 1, texts.end());
}

void cTableLoadManager::SetEnum(uint32_t handle, unsigned row, const std::string& name, const TextRow& values) {
    TextRow texts{name};
    texts.insert(texts.end(), values.begin(), values.end());
    SetColumns(handle, row, texts);
}

unsigned cTableLoadManager::GetRowCount(uint32_t handle) const {
    return m_stagedTables.contains(handle) ? static_cast<unsigned>(m_stagedTables.at(handle).size()) : 0;
}

void cTableLoadManager::SetRowCount(uint32_t handle, unsigned count) {
    if (m_stagedTables.contains(handle)) m_stagedTables[handle].resize(count);
}

void cTableLoadManager::GetColumns(uint32_t handle, unsigned row, TextRow& texts) const {
    if (row < GetRowCount(handle)) texts = m_stagedTables.at(handle)[row];
}

void cTableLoadManager::SetColumns(uint32_t handle, unsigned row, const TextRow& texts) {
    if (row < GetRowCount(handle)) m_stagedTables[handle][row] = texts;
}

}  // namespace nsCommon
