#include "common/codec/MD5.h"

#include <openssl/evp.h>

#include <istream>

#include "common/text/StringFormat.h"

namespace nsCommon {

MD5::MD5() : m_context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    reset();
}
MD5::MD5(std::string_view text) : MD5() {
    update(text);
}
MD5::MD5(const void* bytes, size_t length) : MD5() {
    update(bytes, length);
}
MD5::MD5(std::istream& stream) : MD5() {
    update(stream);
}

void MD5::update(std::string_view text) {
    update(text.data(), text.size());
}

void MD5::update(const void* bytes, size_t length) {
    if (!m_digest) EVP_DigestUpdate(m_context.get(), bytes, length);
}

void MD5::update(std::istream& stream) {
    char block[1024];
    while (stream.read(block, sizeof block).gcount() > 0) update(block, static_cast<size_t>(stream.gcount()));
}

void MD5::reset() {
    m_digest.reset();
    EVP_DigestInit_ex(m_context.get(), EVP_md5(), nullptr);
}

const MD5::Digest& MD5::digest() {
    if (!m_digest) EVP_DigestFinal_ex(m_context.get(), m_digest.emplace().data(), nullptr);
    return *m_digest;
}

std::string MD5::toString() {
    return bytesToHexString(digest().data(), digest().size());
}

std::string MD5::bytesToHexString(const uint8_t* bytes, size_t length) {
    std::string digits;
    for (size_t i = 0; i < length; ++i) digits += StringFormat("%02x", bytes[i]);
    return digits;
}

}  // namespace nsCommon
