/*
 * Keeps text documents in one SQLite table. Reads and writes go through run(), which prepares,
 * binds, steps and finalizes a statement and throws through fail() when SQLite reports an error. A
 * Transaction groups such calls: it begins in its constructor, and its destructor rolls back
 * unless commit() succeeded.
 */
#include "sandbox/core/Store.h"

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

namespace sandbox {
namespace {

constexpr int kBusyTimeoutMs = 2000;

std::string databaseIn(const std::filesystem::path& folder) {
    if (folder.empty()) return ":memory:";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("cannot use the folder " + folder.string() + ": " + error.message());
    return folder / "sandbox.db";
}

}  // namespace

Store::Store(const std::string& folder) : m_path(databaseIn(folder)), m_database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int result = sqlite3_open(m_path.c_str(), &database);
    // SQLite usually gives a handle even when opening fails. Owning it first lets fail() read its
    // message and gets it closed.
    m_database.reset(database);
    if (result != SQLITE_OK) fail();
    sqlite3_busy_timeout(database, kBusyTimeoutMs);
    // A write-ahead log outlives a killed process without a flush for every command.
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
    run("CREATE TABLE IF NOT EXISTS documents (kind TEXT, id INTEGER, body TEXT NOT NULL, PRIMARY KEY (kind, id))");
}

std::optional<std::string> Store::read(const std::string& kind, int id) {
    auto rows = run("SELECT body FROM documents WHERE kind = ?1 AND id = ?2", kind, id);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::vector<int> Store::ids(const std::string& kind) {
    std::vector<int> ids;
    // run() gives numbers as text, hence the parsing; the sorting is done on integers, so 9 comes
    // before 10.
    for (const auto& id : run("SELECT id FROM documents WHERE kind = ?1 ORDER BY id", kind))
        ids.push_back(std::stoi(id));
    return ids;
}

void Store::write(const std::string& kind, int id, const std::string& body) {
    run("INSERT OR REPLACE INTO documents VALUES (?1, ?2, ?3)", kind, id, body);
}

void Store::erase(const std::string& kind, int id) {
    run("DELETE FROM documents WHERE kind = ?1 AND id = ?2", kind, id);
}

std::vector<std::string> Store::run(const char* sql, const std::string& kind, int id, const std::string& body) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_database.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    const int wanted = sqlite3_bind_parameter_count(statement);
    // SQLITE_STATIC makes no copy, which works because kind and body outlive the statement.
    if (wanted >= 1) sqlite3_bind_text(statement, 1, kind.c_str(), -1, SQLITE_STATIC);
    if (wanted >= 2) sqlite3_bind_int(statement, 2, id);
    if (wanted >= 3) sqlite3_bind_text(statement, 3, body.c_str(), -1, SQLITE_STATIC);

    std::vector<std::string> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    if (result != SQLITE_DONE) fail();
    return rows;
}

void Store::fail() const {
    throw std::runtime_error("cannot use the database " + m_path + ": " + sqlite3_errmsg(m_database.get()));
}

Store::Transaction::Transaction(Store& store) : m_store(store) {
    // Takes the write lock at once, so a competing writer shows up here and not halfway through
    // the work. SQLite does not nest BEGIN, so a second Transaction inside this one throws.
    m_store.run("BEGIN IMMEDIATE");
}

Store::Transaction::~Transaction() {
    sqlite3* database = m_store.m_database.get();
    // Autocommit is off only while a transaction is open, so this does nothing after a successful
    // commit but undoes a failed one. run() is avoided because it could throw from a destructor.
    if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::commit() {
    m_store.run("COMMIT");
}

}  // namespace sandbox
