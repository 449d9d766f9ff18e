/*
 * Loads the server list from JSON, sorts it once and answers lookups by position, name or status.
 * The pointers it gives point into the list, so they hold until the next LoadJson.
 */
#include "Classes/logic/login/cServerInfos.h"

#include "Classes/model/Records.h"
#include "Classes/util/Paths.h"

namespace {

constexpr int kRecommended = 1;

}  // namespace

stServerInfo::stServerInfo(Json json) {
    json.read("Name", name);
    json.read("index", index);
    json.read("status", status);
}

std::string stServerInfo::badge() const {
    return g_GetUIName(status != 0 ? "selectserver/hot.png" : "selectserver/new.png");
}

void cServerInfos::LoadJson(Json array) {
    m_servers = loadRecords<stServerInfo>(array);
    std::ranges::stable_sort(m_servers, CompareServerInfo);
}

const stServerInfo* cServerInfos::GetServerInfo(int position) const {
    // The position counts in sorted order and is not the server's `index`.
    return position >= 0 && position < GetServerNum() ? &m_servers[position] : nullptr;
}

const stServerInfo* cServerInfos::GetServerInfo(const std::string& name) const {
    return findRecord(m_servers, &stServerInfo::name, name);
}

const stServerInfo* cServerInfos::GetRecommentServer() const {
    // Searching from the back finds the recommended server whose name comes first in byte order.
    const auto found = std::ranges::find(m_servers.rbegin(), m_servers.rend(), kRecommended, &stServerInfo::status);
    return found == m_servers.rend() ? nullptr : &*found;
}
