#include "common/table/cTableLoadJsonHelper.h"

#include "common/json/Json.h"
#include "engine/io/FileSystem.h"

namespace nsCommon {
namespace {

bool readRows(const JsonDocument& document, TextTable& rows) {
    if (!document.root().isArray()) return false;
    rows.clear();
    for (const Json row : document.root()) {
        if (!row.isArray()) return false;
        TextRow& texts = rows.emplace_back();
        for (const Json cell : row) {
            if (!cell.isString()) return false;
            texts.push_back(cell.text());
        }
    }
    return true;
}

std::string printRows(const TextTable& rows) {
    JsonDocument document = JsonDocument::array();
    for (const TextRow& texts : rows) {
        JsonDocument row = JsonDocument::array();
        for (const std::string& text : texts) row.append(text);
        document.append(std::move(row));
    }
    return document.printFormatted();
}

}  // namespace

bool cTableLoadJsonHelper::IsFileExistIO(const std::string& name) const {
    return engine::FileSystem::instance().exists(pathOf(name));
}

bool cTableLoadJsonHelper::ImportTable(const std::string& name, TextTable& rows) {
    return readRows(JsonDocument::load(pathOf(name)), rows);
}

bool cTableLoadJsonHelper::ImportTable(const void* bytes, size_t length, TextTable& rows) {
    return bytes && readRows(JsonDocument::parse({static_cast<const char*>(bytes), length}), rows);
}

bool cTableLoadJsonHelper::ExportTable(const std::string& name, const TextTable& rows) {
    return engine::saveFile(pathOf(name), printRows(rows));
}

bool cTableLoadJsonHelper::ExportTable(std::vector<uint8_t>& bytes, const TextTable& rows) {
    const std::string text = printRows(rows);
    bytes.assign(text.begin(), text.end());
    return true;
}

}  // namespace nsCommon
