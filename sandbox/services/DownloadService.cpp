// Rows of the client's property tables, one at a time.

#include "sandbox/Service.h"

#include <algorithm>
#include <cctype>

namespace sandbox {
namespace {

/// The row's cells, joined by "@".
std::string download(Game& game, const std::string& name, const std::string& key) {
    // The name becomes part of a path.
    const bool isPlain = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
    const Json* table = isPlain ? game.world().table(name) : nullptr;
    require(table != nullptr, "There is no such table.");

    for (std::size_t row = 1; row < table->size(); ++row) {
        const Json& cells = table->at(row);
        if (cells.at(0) != key) continue;
        std::string text;
        for (const Json& cell : cells) text += "@" + cell.get<std::string>();
        return text.substr(1);
    }
    refuse("There is no such row.");
}

}  // namespace

void registerDownloadService(Registry& registry) {
    registry.command("downloadService", "download", download);
}

}  // namespace sandbox
