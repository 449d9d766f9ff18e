#pragma once

#include <string>
#include <vector>

#include "common/json/Json.h"

/// One entry of the server list.
struct stServerInfo {
    std::string name;
    int index = 0;
    int status = 0;  ///< 0 is a new server, 1 a recommended one.

    explicit stServerInfo(Json json);

    /// The path of the badge that says "hot" or "new".
    std::string badge() const;
};

/// The game servers, by name in descending byte order.
class cServerInfos {
public:
    void LoadJson(Json array);

    int GetServerNum() const { return static_cast<int>(m_servers.size()); }
    const stServerInfo* GetServerInfo(int position) const;
    const stServerInfo* GetServerInfo(const std::string& name) const;
    /// The last recommended server; null when there is none.
    const stServerInfo* GetRecommentServer() const;

private:
    static bool CompareServerInfo(const stServerInfo& a, const stServerInfo& b) { return a.name > b.name; }

    std::vector<stServerInfo> m_servers;
};
