#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tavixsupport/file/cFileSupport.h"

namespace nsTavixsuport {

/// The ".tmp" file beside a download's target, in which its bytes gather until they are whole.
/// The worker thread uses it during a transfer, the main thread before and after.
class PartialFile {
public:
    /// `name` is the target's, relative to the writable root.
    explicit PartialFile(std::string name) : m_name(std::move(name)) {}

    std::string targetPath() const { return cFileSupport::GetInstance()->GetWritePath() + m_name; }
    int64_t size() const;

    /// False once any write has failed.
    bool append(std::string_view bytes);
    /// Renames it to the target.
    bool commit();
    void discard();

    /// Removes what transfers and unpacking cut short, in an earlier run, left under the writable root. Call it when
    /// none is under way.
    static void removeStale();

private:
    std::string path() const { return targetPath() + kSuffix; }

    static constexpr char kSuffix[] = ".tmp";
    std::string m_name;
    FileHandle m_file;
    bool m_failed = false;
};

}  // namespace nsTavixsuport
