#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The characters of a UTF-8 text; each byte that belongs to no valid sequence becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
