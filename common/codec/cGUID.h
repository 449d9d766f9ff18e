#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace nsCommon {

/// A 128-bit identifier, random unless given.
class cGUID {
public:
    cGUID();
    cGUID(uint32_t a, uint32_t b, uint32_t c, uint32_t d) : m_words{a, b, c, d} {}

    /// 32 upper-case hexadecimal digits.
    std::string GetString() const;
    /// False, leaving all zero, when the text does not reach the fourth group of eight digits.
    bool SetString(std::string_view text);

    void Set0() { m_words = {}; }
    bool Is0() const { return *this == cGUID(0, 0, 0, 0); }

    /// A CRC of all four words.
    uint32_t ToUint() const;
    explicit operator uint32_t() const { return ToUint(); }

    bool operator==(const cGUID&) const = default;
    bool operator==(std::string_view text) const { return GetString() == text; }
    bool operator==(uint32_t crc) const { return ToUint() == crc; }
    /// Orders by the first word alone.
    bool operator<(const cGUID& other) const { return m_words[0] < other.m_words[0]; }

private:
    std::array<uint32_t, 4> m_words;
};

}  // namespace nsCommon
