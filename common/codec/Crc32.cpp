#include "common/codec/Crc32.h"

#include <zlib.h>

#include <algorithm>
#include <string>

namespace nsCommon {
namespace {

constexpr uint32_t kStartValue = 0xABCDEF12;

uint32_t crcFrom(uint32_t startValue, std::string_view bytes) {
    // zlib complements the register on the way in and out, and takes a null buffer as a request for its own start.
    if (bytes.empty()) return ~startValue;
    return static_cast<uint32_t>(crc32_z(~startValue, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace

uint32_t CCrc32Static::StringCrc32(std::string_view text) {
    return crcFrom(kStartValue, text);
}

uint32_t CCrc32Static::BufferCrc32(const void* bytes, size_t length) {
    return crcFrom(kStartValue, {static_cast<const char*>(bytes), length});
}

uint32_t CCrc32Static::FilePathCrc32(std::string_view path) {
    std::string plain = lowerCase(path);
    std::replace(plain.begin(), plain.end(), '/', '\\');
    for (size_t at = 0; (at = plain.find("\\\\", at)) != std::string::npos; ++at) plain.erase(at, 1);
    return crcFrom(kStartValue, plain);
}

uint32_t CCrc32Static::StringIgnoCrc32(std::string_view text, size_t maxLength) {
    return crcFrom(0, lowerCase(text.substr(0, maxLength)));
}

bool StringCrc32(std::string_view text, uint32_t& crc) {
    crc = CCrc32Static::StringCrc32(text);
    return true;
}

bool BufferCrc32(const void* bytes, size_t length, uint32_t& crc) {
    crc = CCrc32Static::BufferCrc32(bytes, length);
    return true;
}

bool FilePathCrc32(std::string_view path, uint32_t& crc) {
    crc = CCrc32Static::FilePathCrc32(path);
    return true;
}

bool StringIgnoCrc32(std::string_view text, size_t maxLength, uint32_t& crc) {
    crc = CCrc32Static::StringIgnoCrc32(text, maxLength);
    return true;
}

}  // namespace nsCommon
