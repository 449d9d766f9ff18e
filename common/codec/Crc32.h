#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace nsCommon {

/// The CRC-32 behind resource and version-list keys. Its register starts at 0xABCDEF12, not at the standard value.
class CCrc32Static {
public:
    static uint32_t StringCrc32(std::string_view text);
    static uint32_t BufferCrc32(const void* bytes, size_t length);
    /// The same for paths that differ only in letter case, in the kind of slash or in doubled slashes.
    static uint32_t FilePathCrc32(std::string_view path);
    /// Over at most `maxLength` bytes, without regard to letter case; here the register starts at 0.
    static uint32_t StringIgnoCrc32(std::string_view text, size_t maxLength);
};

inline uint32_t StringCrc32(std::string_view text) {
    return CCrc32Static::StringCrc32(text);
}

// The same through an output parameter; always true.
bool StringCrc32(std::string_view text, uint32_t& crc);
bool BufferCrc32(const void* bytes, size_t length, uint32_t& crc);
bool FilePathCrc32(std::string_view path, uint32_t& crc);
bool StringIgnoCrc32(std::string_view text, size_t maxLength, uint32_t& crc);

}  // namespace nsCommon
