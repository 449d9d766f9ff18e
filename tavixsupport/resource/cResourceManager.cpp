#include "tavixsupport/resource/cResourceManager.h"

#include "common/table/iTableManager.h"
#include "engine/core/Immortal.h"
#include "engine/core/Scheduler.h"
#include "engine/io/FileSystem.h"

namespace nsTavixsuport {

cResourceManager::cResourceManager() : m_download(CreateDownload(eDownloadWay::Http)) {
    engine::Scheduler::instance().schedule({this, &cResourceManager::update});
}

cResourceManager::~cResourceManager() {
    DestroyDownload(&m_download);
}

bool cResourceManager::HaveResouce(const std::string& name) const {
    return !name.empty() && engine::FileSystem::instance().exists(name);
}

bool cResourceManager::HaveTableItem(int tableId, const std::string& key) const {
    const auto* table = nsCommon::GetTableManager()->GetPropertyTable(tableId);
    return table && table->GetProperty(key);
}

bool cResourceManager::LoadTableItem(cLoadDelegate* delegate, int tableId, const std::string& key) {
    return !key.empty() && load(delegate, {eResType::TableRow, key, tableId});
}

bool cResourceManager::LoadRescouce(cLoadDelegate* delegate, const std::string& name) {
    return !name.empty() && load(delegate, {eResType::File, name});
}

bool cResourceManager::LoadTableItem(cLoadDelegate* delegate, int tableId, const Names& keys) {
    return LoadRescouce(delegate, std::vector<int>(keys.size(), tableId), keys);
}

bool cResourceManager::LoadRescouce(cLoadDelegate* delegate, const Names& names) {
    return LoadRescouce(delegate, std::vector<int>(names.size(), kNoTable), names);
}

bool cResourceManager::LoadRescouce(cLoadDelegate* delegate, const std::vector<int>& tableIds, const Names& names) {
    if (names.empty() || tableIds.size() != names.size() || !IsValidLoadDelegate(delegate)) return false;
    // An answer that comes at once may destroy the delegate, or the owner of the lists.
    const HeldDelegate held = delegate;
    std::vector<strResInfo> resources;
    for (size_t i = 0; i < names.size(); ++i) {
        resources.push_back({tableIds[i] == kNoTable ? eResType::File : eResType::TableRow, names[i], tableIds[i]});
    }
    // An empty name in a list is answered with an error, not refused, or a group waiting on the list would wait for
    // ever.
    for (const strResInfo& resource : resources) load(delegate, resource);
    return true;
}

bool cResourceManager::load(cLoadDelegate* delegate, const strResInfo& info) {
    if (!IsValidLoadDelegate(delegate) || !delegate->OnLoad(nullptr, info)) return false;
    const HeldDelegate held = delegate;
    const bool present = info.type == eResType::File ? HaveResouce(info.name) : HaveTableItem(info.tableId, info.name);
    if (!present) return m_download->AddDownload(delegate, info);
    delegate->OnSuccess(delegate, info);
    return true;
}

bool cResourceManager::SetDownloadURL(const std::string& url, eResType type) {
    return m_download->SetDownloadURL(url, type);
}

bool cResourceManager::IsValidLoadDelegate(cLoadDelegate* delegate) const {
    return dynamic_cast<engine::Object*>(delegate) != nullptr;
}

bool cResourceManager::RetainLoadDelegate(cLoadDelegate* delegate) {
    if (!IsValidLoadDelegate(delegate)) return false;
    m_retained.emplace_back(delegate);
    return true;
}

bool cResourceManager::ReleaseLoadDelegate(cLoadDelegate* delegate) {
    // Only a reference taken here is dropped: any other belongs to a holder that would be left with a dead delegate.
    const auto held = std::find(m_retained.begin(), m_retained.end(), delegate);
    if (held == m_retained.end()) return false;
    const HeldDelegate last = std::move(*held);
    m_retained.erase(held);
    return true;
}

void cResourceManager::update(float dt) {
    m_download->Update(dt);
}

void cResourceManager::Restart() {
    DestroyDownload(&m_download);
    m_download = CreateDownload(eDownloadWay::Http);
    m_retained.clear();
    engine::Scheduler::instance().schedule({this, &cResourceManager::update});
}

cResourceManager* g_GetResouceManager() {
    // Views that still wait at exit must not be destroyed after the engine they belong to.
    return &engine::immortal<cResourceManager>();
}

}  // namespace nsTavixsuport
