#include "common/codec/cGUID.h"

#include <bit>
#include <cstdlib>

#include "common/codec/Crc32.h"
#include "common/codec/Random.h"
#include "common/text/StringFormat.h"

namespace nsCommon {

cGUID::cGUID() {
    for (uint32_t& word : m_words) word = RandomAUnsignedInt();
}

std::string cGUID::GetString() const {
    return StringFormat("%08lX%08lX%08lX%08lX", m_words[0], m_words[1], m_words[2], m_words[3]);
}

bool cGUID::SetString(std::string_view text) {
    constexpr size_t kDigitsPerWord = 8;
    Set0();
    if (text.size() < 3 * kDigitsPerWord) return false;
    for (size_t i = 0; i < m_words.size(); ++i) {
        const std::string digits(text.substr(i * kDigitsPerWord, kDigitsPerWord));
        m_words[i] = static_cast<uint32_t>(std::strtoul(digits.c_str(), nullptr, 16));
    }
    return true;
}

uint32_t cGUID::ToUint() const {
    static_assert(std::endian::native == std::endian::little);
    return CCrc32Static::BufferCrc32(m_words.data(), sizeof m_words);
}

}  // namespace nsCommon
