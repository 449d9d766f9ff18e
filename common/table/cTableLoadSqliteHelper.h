#pragma once

#include <memory>

#include "common/table/iTableLoadHelper.h"

struct sqlite3;

namespace nsCommon {

/// Stores each table as a database table of text columns, the first being the key. Enums are stored as a table of one
/// column, each row an enum's cells joined with commas.
class cTableLoadSqliteHelper : public iTableIOLoadHelper {
public:
    /// Without `dropBeforeExport`, an export adds to what is stored, and fails on a key that is there already.
    cTableLoadSqliteHelper(const std::string& path, bool dropBeforeExport);

    bool IsEnumExistIO(const std::string& name) override { return IsTableExistIO(name); }
    bool IsTableExistIO(const std::string& name) override;
    bool ImportEnum(const std::string& name, TextTable& rows) override;
    bool ExportEnum(const std::string& name, const TextTable& rows) override;
    bool ImportTable(const std::string& name, TextTable& rows) override;
    /// All or nothing: after a failure the stored table is as it was.
    bool ExportTable(const std::string& name, const TextTable& rows) override;
    /// Stores the rows after the header in a table that exists.
    virtual bool UpdateTable(const std::string& name, const TextTable& rows);

private:
    bool execute(const std::string& sql);
    bool createTable(const std::string& name, const TextRow& header);

    bool m_dropBeforeExport;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_database;
};

}  // namespace nsCommon
