#pragma once

#include <cstring>
#include <string>
#include <type_traits>

namespace nsCommon {

/// One row of a property table: its cells packed without gaps, in column order. Tables can be downloaded and may have
/// other columns than their reader expects, so whatever lies beyond the row reads as zero.
class stProperty {
public:
    explicit stProperty(size_t length = 0) : m_bytes(length, '\0') {}

    size_t size() const { return m_bytes.size(); }
    void resize(size_t length) { m_bytes.resize(length); }

    /// The first cell's text, by which the row is found.
    std::string key() const { return text(0); }

    /// The zero-terminated text at a byte offset.
    std::string text(size_t offset) const { return offset < size() ? m_bytes.c_str() + offset : ""; }

    /// The number at a byte offset, or (from offset 0) the whole row as a packed record.
    template <typename T>
    T read(size_t offset = 0) const {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (offset < size()) m_bytes.copy(reinterpret_cast<char*>(&value), sizeof value, offset);
        return value;
    }

    /// False, changing nothing, when the bytes do not fit.
    bool write(size_t offset, const void* bytes, size_t length) {
        if (offset >= size() || length > size() - offset) return false;
        std::memcpy(m_bytes.data() + offset, bytes, length);
        return true;
    }

private:
    std::string m_bytes;
};

}  // namespace nsCommon
