#pragma once

#include "common/table/iTableLoadHelper.h"

namespace nsCommon {

/// Stores a table as tab-separated UTF-8 text, "<directory><name>.iex", and enums as blank-separated text,
/// "<directory><name>.ini". Empty lines and empty cells are dropped on reading.
class cTableLoadIexHelper : public iTableIOLoadHelper {
public:
    explicit cTableLoadIexHelper(std::string directory = {}) : m_directory(std::move(directory)) {}

    bool IsEnumExistIO(const std::string& name) override;
    bool IsTableExistIO(const std::string& name) override;
    /// The imports append to `rows`.
    bool ImportEnum(const std::string& name, TextTable& rows) override;
    bool ImportTable(const std::string& name, TextTable& rows) override;
    bool ExportEnum(const std::string& name, const TextTable& rows) override;
    bool ExportTable(const std::string& name, const TextTable& rows) override;

    /// Reads the exact path, without the engine's search, and stops at the first line without a cell.
    bool ImportTableFromStream(const std::string& name, TextTable& rows) const;

private:
    std::string enumPath(const std::string& name) const { return m_directory + name + ".ini"; }
    std::string tablePath(const std::string& name) const { return m_directory + name + ".iex"; }

    std::string m_directory;
};

}  // namespace nsCommon
