#include "common/table/cTableLoadIexHelper.h"

#include <fstream>

#include "common/text/StringUtils.h"
#include "engine/io/FileSystem.h"

namespace nsCommon {
namespace {

constexpr std::string_view kTableSeparator = "\t";
constexpr std::string_view kEnumSeparator = " ";

bool appendRow(std::string_view line, std::string_view separator, TextTable& rows) {
    TextRow cells;
    if (!StringToKen(line, separator, cells)) return false;
    rows.push_back(std::move(cells));
    return true;
}

bool importFile(const std::string& path, std::string_view separator, TextTable& rows) {
    const std::string text = engine::FileSystem::instance().read(path).value_or("");
    for (std::string line : StringSplit(text, "\n")) {
        std::erase(line, '\r');
        appendRow(line, separator, rows);
    }
    return !text.empty();
}

bool importStream(const std::string& path, std::string_view separator, TextTable& rows) {
    std::ifstream file(path);
    // Lines are read whole, however long: cutting one at a fixed length would split a row in two.
    for (std::string line; std::getline(file, line);) {
        // The line ends at its first carriage return, even one that opens it, so that no cell is a bare "\r".
        if (!appendRow(std::string_view(line).substr(0, line.find('\r')), separator, rows)) break;
    }
    return file.is_open();
}

bool exportFile(const std::string& path, std::string_view separator, const TextTable& rows) {
    std::string text;
    for (const TextRow& cells : rows) {
        for (const std::string& cell : cells) text.append(cell).append(separator);
        text += '\n';
    }
    return engine::saveFile(path, text);
}

}  // namespace

bool cTableLoadIexHelper::IsEnumExistIO(const std::string& name) {
    return engine::FileSystem::instance().exists(enumPath(name));
}

bool cTableLoadIexHelper::IsTableExistIO(const std::string& name) {
    return engine::FileSystem::instance().exists(tablePath(name));
}

bool cTableLoadIexHelper::ImportEnum(const std::string& name, TextTable& rows) {
    return importFile(enumPath(name), kEnumSeparator, rows);
}

bool cTableLoadIexHelper::ImportTable(const std::string& name, TextTable& rows) {
    return importFile(tablePath(name), kTableSeparator, rows);
}

bool cTableLoadIexHelper::ExportEnum(const std::string& name, const TextTable& rows) {
    return exportFile(enumPath(name), kEnumSeparator, rows);
}

bool cTableLoadIexHelper::ExportTable(const std::string& name, const TextTable& rows) {
    return exportFile(tablePath(name), kTableSeparator, rows);
}

bool cTableLoadIexHelper::ImportTableFromStream(const std::string& name, TextTable& rows) const {
    return importStream(tablePath(name), kTableSeparator, rows);
}

}  // namespace nsCommon
