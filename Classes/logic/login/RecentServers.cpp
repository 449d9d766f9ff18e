/*
 * Keeps the servers entered lately in the device's defaults, one numbered key per name plus a
 * separate count, and beside them the number of one server. The count decides how many slots
 * g_GetRecentServers reads back, as a slot beyond it may still hold an older name.
 */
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
    auto& store = engine::UserDefaults::instance();
    if (name == store.text(nameKey(0))) return;
    // The new list is the new name before the first four stored, as the window shows no more than four.
    std::vector<std::string> names{name};
    for (int i = 0; i < kMostRemembered - 1; ++i) {
        const std::string stored = store.text(nameKey(i));
        if (stored.empty()) break;
        if (stored != name) names.push_back(stored);
    }
    // With A to E stored, remembering D writes D, A, B, C and a count of 4, so the E in the fifth
    // slot is no longer listed.
    for (size_t i = 0; i < names.size(); ++i) store.setText(nameKey(static_cast<int>(i)), names[i]);
    store.setInteger("RecentlyServerNum", static_cast<int>(names.size()));
}

int g_GetServerIndex() {
    return engine::UserDefaults::instance().integer("ServerIndex");
}

void g_SetServerIndex(int index) {
    engine::UserDefaults::instance().setInteger("ServerIndex", index);
}
