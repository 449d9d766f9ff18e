/*
 * Gathers a download in a temporary file and renames it to the target once it is whole. append()
 * opens the file at the first piece, commit() closes and renames it, and discard() deletes it. A
 * failed write is remembered, so later appends and the commit fail too.
 */
#include "tavixsupport/resource/PartialFile.h"

#include <unistd.h>

#include <filesystem>

#include "engine/io/FileSystem.h"
#include "tavixsupport/file/cDataProcess.h"

namespace nsTavixsuport {

int64_t PartialFile::size() const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path(), error);
    // A missing file counts as 0 bytes.
    return error ? 0 : static_cast<int64_t>(bytes);
}

bool PartialFile::append(std::string_view bytes) {
    if (!m_file) {
        // Append mode keeps what is there: 500 bytes on disk and a piece of 100 make 600.
        m_file = cFileSupport::GetInstance()->GetWriteFile(m_name + kSuffix, "ab");
        // The pieces are large, and unbuffered a failure shows in the write that meets it.
        if (m_file) std::setbuf(m_file.get(), nullptr);
    }
    m_failed |= !m_file || std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size();
    return !m_failed;
}

bool PartialFile::commit() {
    // Closing comes before the check of m_failed, so the file is closed even after a failed write.
    // Without a single append there is no open file, and the commit fails.
    const bool written = m_file && std::fclose(m_file.release()) == 0 && !m_failed;
    return written && std::rename(path().c_str(), targetPath().c_str()) == 0;
}

void PartialFile::discard() {
    m_file.reset();
    ::unlink(path().c_str());
}

void PartialFile::removeStale() {
    namespace fs = std::filesystem;
    const engine::FileSystem& files = engine::FileSystem::instance();
    const std::string root = files.writableRoot();
    if (root.empty()) return;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end; entry.increment(error)) {
        // The root is cut off because reserved places are judged by the relative name.
        const std::string name = entry->path().string().substr(root.size());
        // What the client keeps for itself is its own business, and the sandbox's folder may be large.
        if (files.liesInReserved(name)) {
            entry.disable_recursion_pending();
            continue;
        }
        const bool isPartial = name.ends_with(kSuffix) || name.ends_with(cDataProcess::kUnpackingSuffix);
        if (isPartial && entry->is_regular_file(error)) fs::remove(entry->path(), error);
    }
}

}  // namespace nsTavixsuport
