/*
 * Turns the base64 text of a tile layer into 32-bit cell values: it decodes to bytes, inflates
 * them when asked, checks the length, then joins each four bytes into one cell.
 */
#include "tavixsupport/ui/tilemap/TMXTileData.h"

#include <zlib.h>

#include "common/codec/Base64.h"

namespace nsTavixsuport {
namespace {

constexpr size_t kBytesPerCell = 4;

/// Stops at `size` bytes, so that a small download cannot swell without bound. Empty when the stream holds fewer.
std::vector<uint8_t> inflateFirst(std::vector<uint8_t> packed, size_t size) {
    // Adding 32 to the window bits makes zlib tell a zlib header from a gzip one by itself.
    constexpr int kZlibOrGzipHeader = MAX_WBITS + 32;
    z_stream stream{};
    if (inflateInit2(&stream, kZlibOrGzipHeader) != Z_OK) return {};

    std::vector<uint8_t> bytes(size);
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(size);
    const int result = inflate(&stream, Z_NO_FLUSH);
    // Z_OK counts as success too, since a full buffer can stop the call before the stream's end.
    if ((result != Z_OK && result != Z_STREAM_END) || stream.avail_out != 0) bytes.clear();
    inflateEnd(&stream);
    return bytes;
}

}  // namespace

std::vector<uint32_t> decodeTileData(std::string_view base64, bool compressed, uint64_t cellCount) {
    std::vector<uint8_t> bytes;
    nsCommon::base64Decode(base64, bytes);
    if (compressed) bytes = inflateFirst(std::move(bytes), cellCount * kBytesPerCell);
    if (bytes.size() < cellCount * kBytesPerCell) return {};

    std::vector<uint32_t> cells(cellCount);
    for (size_t i = 0; i < cellCount * kBytesPerCell; ++i) {
        // The bytes 01 02 00 00 give 0x0201, which is 513.
        cells[i / kBytesPerCell] |= uint32_t{bytes[i]} << (8 * (i % kBytesPerCell));  // little-endian
    }
    return cells;
}

}  // namespace nsTavixsuport
