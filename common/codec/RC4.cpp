#include "common/codec/RC4.h"

#include <numeric>
#include <span>
#include <utility>

namespace nsCommon {

RC4::RC4(const void* key, size_t keyLength) {
    std::iota(m_state.begin(), m_state.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < m_state.size() && keyLength > 0; ++i) {
        j += m_state[i] + static_cast<const uint8_t*>(key)[i % keyLength];
        std::swap(m_state[i], m_state[j]);
    }
}

void RC4::rc4_encode(void* bytes, size_t length) {
    for (uint8_t& byte : std::span(static_cast<uint8_t*>(bytes), length)) {
        m_j += m_state[++m_i];
        std::swap(m_state[m_i], m_state[m_j]);
        byte ^= m_state[static_cast<uint8_t>(m_state[m_i] + m_state[m_j])];
    }
}

}  // namespace nsCommon
