/*
 * Wraps OpenSSL's digests, password hashing, random bytes and comparison for use with strings.
 * Each function that produces bytes fills a buffer of fixed size, passes the call's result to
 * check, which throws unless it is 1, and returns the buffer through hex.
 */
#include "sandbox/core/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace sandbox {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr int kHashBytes = 32;
constexpr int kTokenBytes = 16;

void check(int result) {
    if (result != 1) throw std::runtime_error("OpenSSL failed");
}

std::string hex(const Bytes& bytes) {
    std::string text(bytes.size() * 2, '\0');
    // OpenSSL ends its output with a zero, which lands on the string's own terminator; hence the
    // size plus 1. The final argument asks for no separator between the bytes.
    check(OPENSSL_buf2hexstr_ex(text.data(), text.size() + 1, nullptr, bytes.data(), bytes.size(), '\0'));
    return text;
}

std::string digest(const EVP_MD* method, const std::string& text) {
    Bytes bytes(EVP_MD_size(method));
    check(EVP_Digest(text.data(), text.size(), bytes.data(), nullptr, method, nullptr));
    return hex(bytes);
}

}  // namespace

std::string md5(const std::string& text) {
    return digest(EVP_md5(), text);
}

std::string sha256(const std::string& text) {
    return digest(EVP_sha256(), text);
}

std::string hashPassword(const std::string& password, const std::string& salt, int rounds) {
    Bytes hash(kHashBytes);
    // The digest depends on the salt and the rounds, so both must be the same again when a
    // password is compared with a stored hash.
    check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                            reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                            EVP_sha256(), kHashBytes, hash.data()));
    return hex(hash);
}

std::string randomToken() {
    Bytes bytes(kTokenBytes);
    check(RAND_bytes(bytes.data(), kTokenBytes));
    return hex(bytes);
}

bool secretsMatch(const std::string& a, const std::string& b) {
    // Lengths come first, because the comparison reads a.size() bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace sandbox
