#pragma once

#include "common/table/iTableLoadHelper.h"

namespace nsCommon {

/// Stores a table as a JSON array of arrays of strings, in memory or as "<directory><name>.json". Files are read
/// through the engine's search paths and written to exactly that path.
class cTableLoadJsonHelper : public iTableIOLoadHelper, public iTableMemeryLoadHelper {
public:
    explicit cTableLoadJsonHelper(std::string directory = {}) : m_directory(std::move(directory)) {}

    bool IsFileExistIO(const std::string& name) const;
    bool IsEnumExistIO(const std::string& name) override { return IsFileExistIO(name); }
    bool IsTableExistIO(const std::string& name) override { return IsFileExistIO(name); }

    /// Anything but an array of arrays of strings fails, so that the caller can fall back on another copy.
    bool ImportTable(const std::string& name, TextTable& rows) override;
    bool ImportTable(const void* bytes, size_t length, TextTable& rows) override;
    bool ExportTable(const std::string& name, const TextTable& rows) override;
    bool ExportTable(std::vector<uint8_t>& bytes, const TextTable& rows) override;

    bool ImportEnum(const std::string& name, TextTable& rows) override { return ImportTable(name, rows); }
    bool ImportEnum(const void* bytes, size_t length, TextTable& rows) override {
        return ImportTable(bytes, length, rows);
    }
    bool ExportEnum(const std::string& name, const TextTable& rows) override { return ExportTable(name, rows); }
    bool ExportEnum(std::vector<uint8_t>& bytes, const TextTable& rows) override { return ExportTable(bytes, rows); }

private:
    std::string pathOf(const std::string& name) const { return m_directory + name + ".json"; }

    std::string m_directory;
};

}  // namespace nsCommon
