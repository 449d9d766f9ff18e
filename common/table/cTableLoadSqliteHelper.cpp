#include "common/table/cTableLoadSqliteHelper.h"

#include <sqlite3.h>

#include <cstdio>

#include "common/text/StringUtils.h"

namespace nsCommon {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (database) sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

/// Runs a statement with these parameters up to its first row or its end, and gives SQLite's status.
int stepWith(const Statement& statement, const TextRow& parameters) {
    if (!statement || sqlite3_bind_parameter_count(statement.get()) != std::ssize(parameters)) return SQLITE_MISUSE;
    sqlite3_reset(statement.get());
    int index = 0;
    for (const std::string& text : parameters)
        sqlite3_bind_text(statement.get(), ++index, text.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(statement.get());
}

std::string identifier(std::string name) {
    StringUtils::stringReplace(name, "\"", "\"\"");
    return '"' + name + '"';
}

std::string joinWithCommas(const TextRow& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (&text == texts.data() ? "" : ",") + text;
    return joined;
}

}  // namespace

cTableLoadSqliteHelper::cTableLoadSqliteHelper(const std::string& path, bool dropBeforeExport)
    : m_dropBeforeExport(dropBeforeExport), m_database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(path.c_str(), &database);
    m_database.reset(database);
    if (status != SQLITE_OK) {
        std::puts("Error initializing DB");
        m_database.reset();
    }
}

bool cTableLoadSqliteHelper::execute(const std::string& sql) {
    return stepWith(prepare(m_database.get(), sql), {}) == SQLITE_DONE;
}

bool cTableLoadSqliteHelper::IsTableExistIO(const std::string& name) {
    const Statement query = prepare(m_database.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    return stepWith(query, {name}) == SQLITE_ROW;
}

bool cTableLoadSqliteHelper::ImportTable(const std::string& name, TextTable& rows) {
    const Statement query = prepare(m_database.get(), "SELECT * FROM " + identifier(name));
    if (!query) return false;
    const int columns = sqlite3_column_count(query.get());
    rows.assign(1, {});
    for (int column = 0; column < columns; ++column) rows[0].emplace_back(sqlite3_column_name(query.get(), column));

    int status = SQLITE_OK;
    while ((status = sqlite3_step(query.get())) == SQLITE_ROW) {
        TextRow& texts = rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), column));
            texts.emplace_back(text ? text : "");
        }
    }
    return status == SQLITE_DONE;
}

bool cTableLoadSqliteHelper::createTable(const std::string& name, const TextRow& header) {
    if (m_dropBeforeExport && !execute("DROP TABLE IF EXISTS " + identifier(name))) return false;
    TextRow columns;
    for (const std::string& cell : header) columns.push_back(identifier(cell) + " TEXT");
    columns.front() += " PRIMARY KEY";
    return execute("CREATE TABLE IF NOT EXISTS " + identifier(name) + " (" + joinWithCommas(columns) + ")");
}

bool cTableLoadSqliteHelper::ExportTable(const std::string& name, const TextTable& rows) {
    // Checked before anything is dropped: an export with nothing to write keeps the table that is there.
    if (rows.empty() || rows.front().empty() || !execute("BEGIN")) return false;
    if (createTable(name, rows.front()) && UpdateTable(name, rows) && execute("COMMIT")) return true;
    execute("ROLLBACK");
    return false;
}

bool cTableLoadSqliteHelper::UpdateTable(const std::string& name, const TextTable& rows) {
    if (rows.empty()) return false;
    const std::string places = joinWithCommas(TextRow(rows.front().size(), "?"));
    const Statement insert = prepare(m_database.get(), "INSERT INTO " + identifier(name) + " VALUES (" + places + ")");
    for (size_t row = 1; row < rows.size(); ++row)
        if (stepWith(insert, rows[row]) != SQLITE_DONE) return false;
    return insert != nullptr;
}

bool cTableLoadSqliteHelper::ImportEnum(const std::string& name, TextTable& rows) {
    TextTable stored;
    if (!ImportTable(name, stored)) return false;
    rows.clear();
    for (size_t row = 1; row < stored.size(); ++row) StringToKen(stored[row].front(), ",", rows.emplace_back());
    return true;
}

bool cTableLoadSqliteHelper::ExportEnum(const std::string& name, const TextTable& rows) {
    TextTable stored(1, TextRow{name});
    for (const TextRow& cells : rows) stored.push_back({joinWithCommas(cells)});
    return ExportTable(name, stored);
}

}  // namespace nsCommon
