#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace nsTavixsuport {

/// The cells of a layer from its base64 text, which may hold a zlib or gzip stream. Empty when the text is damaged
/// or holds fewer than `cellCount` cells.
std::vector<uint32_t> decodeTileData(std::string_view base64, bool compressed, uint64_t cellCount);

}  // namespace nsTavixsuport
