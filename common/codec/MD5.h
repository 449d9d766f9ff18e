#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace nsCommon {

/// The MD5 digest that signs requests.
class MD5 {
public:
    using Digest = std::array<uint8_t, 16>;

    MD5();
    explicit MD5(std::string_view text);
    MD5(const void* bytes, size_t length);
    explicit MD5(std::istream& stream);

    void update(std::string_view text);
    void update(const void* bytes, size_t length);
    void update(std::istream& stream);
    void reset();

    /// Ends the input: whatever is added later is ignored until `reset`.
    const Digest& digest();
    /// The digest as 32 lower-case hexadecimal digits.
    std::string toString();

    static std::string bytesToHexString(const uint8_t* bytes, size_t length);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
    std::optional<Digest> m_digest;
};

}  // namespace nsCommon
