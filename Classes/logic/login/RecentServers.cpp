#include "Classes/logic/login/RecentServers.h"

#include <algorithm>

#include "common/text/StringFormat.h"
#include "engine/io/UserDefaults.h"

namespace {

constexpr int kMostRemembered = 5;

std::string nameKey(int position) {
    return nsCommon::StringFormat("RecentlyServer%d", position);
}

}  // namespace

std::vector<std::string> g_GetRecentServers() {
    const auto& store = engine::UserDefaults::instance();
    std::vector<std::string> names;
    for (int i = 0; i < std::min(store.integer("RecentlyServerNum"), kMostRemembered); ++i) {
        names.push_back(store.text(nameKey(i)));
    }
    return names;
}

void g_RememberServer(const std::string& name) {
    std::vector<std::string> names = g_GetRecentServers();
    std::erase(names, name);
    names.insert(names.begin(), name);

    auto& store = engine::UserDefaults::instance();
    const int count = std::min(static_cast<int>(names.size()), kMostRemembered);
    for (int i = 0; i < count; ++i) store.setText(nameKey(i), names[i]);
    store.setInteger("RecentlyServerNum", count);
}

int g_GetServerIndex() {
    return engine::UserDefaults::instance().integer("ServerIndex");
}

void g_SetServerIndex(int index) {
    engine::UserDefaults::instance().setInteger("ServerIndex", index);
}
