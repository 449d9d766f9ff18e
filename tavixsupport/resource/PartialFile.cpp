#include "tavixsupport/resource/PartialFile.h"

#include <unistd.h>

#include <filesystem>

namespace nsTavixsuport {

int64_t PartialFile::size() const {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path(), error);
    return error ? 0 : static_cast<int64_t>(bytes);
}

bool PartialFile::append(std::string_view bytes) {
    if (!m_file) {
        m_file = cFileSupport::GetInstance()->GetWriteFile(m_name + kSuffix, "ab");
        // The pieces are large, and unbuffered a failure shows in the write that meets it.
        if (m_file) std::setbuf(m_file.get(), nullptr);
    }
    m_failed |= !m_file || std::fwrite(bytes.data(), 1, bytes.size(), m_file.get()) != bytes.size();
    return !m_failed;
}

bool PartialFile::commit() {
    const bool written = m_file && std::fclose(m_file.release()) == 0 && !m_failed;
    return written && std::rename(path().c_str(), targetPath().c_str()) == 0;
}

void PartialFile::discard() {
    m_file.reset();
    ::unlink(path().c_str());
}

}  // namespace nsTavixsuport
