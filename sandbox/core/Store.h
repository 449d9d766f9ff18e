#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace sandbox {

/// The database: documents, each named by its kind and an id. Every failure throws `std::runtime_error`.
class Store {
public:
    /// Opens or creates the database in this folder; in memory for an empty name.
    explicit Store(const std::string& folder);

    std::optional<std::string> read(const std::string& kind, int id);
    /// In ascending order.
    std::vector<int> ids(const std::string& kind);
    void write(const std::string& kind, int id, const std::string& body);
    void erase(const std::string& kind, int id);

    /// Undoes all that was written during its life, unless it was committed.
    class Transaction {
    public:
        explicit Transaction(Store& store);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void commit();

    private:
        Store& m_store;
    };

private:
    /// Binds ?1, ?2 and ?3, as far as the statement has them, and gives the first column of each row.
    std::vector<std::string> run(const char* sql, const std::string& kind = {}, int id = 0,
                                 const std::string& body = {});
    [[noreturn]] void fail() const;

    std::string m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace sandbox
