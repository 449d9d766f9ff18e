#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace nsCommon {

/// The RC4 stream cipher, which OpenSSL 3 offers only through an optional provider. It obscures; it does not protect.
class RC4 {
public:
    RC4(const void* key, size_t keyLength);

    /// Encrypts or decrypts in place. Successive calls continue one stream.
    void rc4_encode(void* bytes, size_t length);

private:
    std::array<uint8_t, 256> m_state;
    uint8_t m_i = 0;
    uint8_t m_j = 0;
};

}  // namespace nsCommon
