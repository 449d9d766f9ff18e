#include "tavixsupport/resource/cLoad.h"

#include "tavixsupport/resource/cResourceManager.h"

namespace nsTavixsuport {

cLoad* cLoad::Create() {
    return engine::autorelease(engine::make<cLoad>());
}

bool cLoad::s_LoadStatue(cLoadDelegate* delegate, const std::string& name, void* userData) {
    return Create()->LoadStatue(delegate, name, userData);
}

bool cLoad::s_LoadStatue(cLoadDelegate* delegate, const Names& names, void* userData) {
    return Create()->LoadStatue(delegate, names, userData);
}

bool cLoad::s_LoadStatue(cLoadDelegate* delegate, const std::vector<int>& tableIds, const Names& names,
                         void* userData) {
    return Create()->LoadStatue(delegate, tableIds, names, userData);
}

bool cLoad::s_LoadTableStatue(cLoadDelegate* delegate, int tableId, const std::string& key, void* userData) {
    return Create()->LoadTableStatue(delegate, tableId, key, userData);
}

bool cLoad::s_LoadTableStatue(cLoadDelegate* delegate, int tableId, const Names& keys, void* userData) {
    return Create()->LoadTableStatue(delegate, tableId, keys, userData);
}

bool cLoad::LoadStatue(cLoadDelegate* delegate, const std::string& name, void* userData) {
    return LoadStatue(delegate, Names{name}, userData);
}

bool cLoad::LoadStatue(cLoadDelegate* delegate, const Names& names, void* userData) {
    return LoadTableStatue(delegate, kNoTable, names, userData);
}

bool cLoad::LoadTableStatue(cLoadDelegate* delegate, int tableId, const std::string& key, void* userData) {
    return LoadTableStatue(delegate, tableId, Names{key}, userData);
}

bool cLoad::LoadTableStatue(cLoadDelegate* delegate, int tableId, const Names& keys, void* userData) {
    return LoadStatue(delegate, std::vector<int>(keys.size(), tableId), keys, userData);
}

bool cLoad::LoadStatue(cLoadDelegate* delegate, const std::vector<int>& tableIds, const Names& names, void* userData) {
    m_status = Status::Idle;
    m_membersToAccept = 0;
    m_pendingKeys.clear();
    if (names.empty() || tableIds.size() != names.size()) return false;

    SetDelegate(delegate);
    m_userData = userData;
    m_status = Status::Requested;
    m_membersToAccept = names.size();
    return g_GetResouceManager()->LoadRescouce(this, tableIds, names);
}

bool cLoad::OnLoad(cLoadDelegate*, const strResInfo& info) {
    m_pendingKeys.insert(info.key());
    if (m_membersToAccept > 0) --m_membersToAccept;
    return true;
}

bool cLoad::OnBegin(cLoadDelegate*, const strResInfo& info) {
    m_status = Status::Downloading;
    const HeldDelegate outer = m_delegate;
    return outer && outer->OnBegin(this, info);
}

bool cLoad::OnPress(unsigned percent, cLoadDelegate*, const strResInfo& info) {
    const HeldDelegate outer = m_delegate;
    return outer && outer->OnPress(percent, this, info);
}

bool cLoad::OnSuccess(cLoadDelegate*, const strResInfo& info) {
    if (m_pendingKeys.erase(info.key()) == 0 || hasOpenMembers()) return true;
    m_status = Status::Done;
    if (const HeldDelegate outer = m_delegate) outer->OnSuccess(this, info);
    dropDelegateUnlessRestarted();
    return true;
}

bool cLoad::OnError(cLoadDelegate*, const strResInfo& info, unsigned code) {
    if (m_pendingKeys.erase(info.key()) == 0) return true;
    m_status = Status::Failed;
    for (const uint32_t key : std::exchange(m_pendingKeys, {})) {
        g_GetResouceManager()->GetDownload()->RemoveDownload(this, key);
    }
    if (const HeldDelegate outer = m_delegate) outer->OnError(this, info, code);
    dropDelegateUnlessRestarted();
    return true;
}

bool cLoad::SetErrorToReLoad(bool reload) {
    m_reloadOnError = reload;
    return true;
}

void cLoad::dropDelegateUnlessRestarted() {
    if (!hasOpenMembers()) SetDelegate(nullptr);
}

}  // namespace nsTavixsuport
