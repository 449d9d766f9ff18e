#include "engine/render/Image.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 90;
/// The largest texture that a phone of the game's time holds, and a side that no packaged picture comes near.
constexpr uint32_t kLongestSide = 4096;

struct Size {
    uint32_t width = 0;
    uint32_t height = 0;
};

uint32_t bigEndian(std::span<const uint8_t> bytes, size_t offset, size_t length) {
    uint32_t value = 0;
    for (size_t i = 0; i < length; ++i) value = value << 8 | bytes[offset + i];
    return value;
}

/// A PNG opens with its header chunk, which gives the size.
std::optional<Size> pngSize(std::span<const uint8_t> bytes) {
    constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    constexpr size_t kSizeEnd = sizeof(kSignature) + 8;
    if (bytes.size() < kSizeEnd || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        return std::nullopt;
    }
    return Size{bigEndian(bytes, sizeof(kSignature), 4), bigEndian(bytes, sizeof(kSignature) + 4, 4)};
}

/// A JPEG gives its size in the frame header, which comes after any number of other segments.
std::optional<Size> jpegSize(std::span<const uint8_t> bytes) {
    constexpr uint8_t kMarker = 0xFF, kStartOfImage = 0xD8, kStartOfScan = 0xDA;
    if (bytes.size() < 2 || bytes[0] != kMarker || bytes[1] != kStartOfImage) return std::nullopt;
    for (size_t at = 2; at + 4 <= bytes.size();) {
        if (bytes[at] != kMarker) return std::nullopt;
        const uint8_t marker = bytes[at + 1];
        if (marker == kMarker) {
            ++at;  // fill bytes
            continue;
        }
        if (marker == kStartOfScan) return std::nullopt;
        // The frame headers are C0-CF, but for the tables C4, C8 and CC.
        const bool isFrame = (marker & 0xF0) == 0xC0 && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (isFrame && at + 9 <= bytes.size()) return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// The decoder allocates whatever the header asks for, before it finds out how little data follows, so a picture
/// of a few hundred kilobytes can take gigabytes. Only PNG and JPEG of a plausible size are decoded.
bool hasPlausibleSize(std::span<const uint8_t> bytes) {
    const std::optional<Size> size = pngSize(bytes) ? pngSize(bytes) : jpegSize(bytes);
    return size && size->width <= kLongestSide && size->height <= kLongestSide;
}

}  // namespace

Image::Image(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(offset(0, m_height)) {}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    if (!hasPlausibleSize(bytes)) return std::nullopt;
    Surface rgba(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return std::nullopt;

    // SDL premultiplies only ARGB, but treats the three colours alike: all that counts is where the alpha lies.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    constexpr Uint32 kArgb = SDL_PIXELFORMAT_ARGB8888;
    Image image(rgba->w, rgba->h);
    SDL_PremultiplyAlpha(rgba->w, rgba->h, kArgb, rgba->pixels, rgba->pitch, kArgb, image.data(),
                         rgba->w * kBytesPerPixel);
    return image;
}

std::optional<Image> Image::load(const std::string& file) {
    std::optional<Image> image;
    if (const auto bytes = FileSystem::instance().read(file)) {
        image = decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()});
    }
    if (!image) reportMissing("file", file);
    return image;
}

bool Image::save(const std::string& path) const {
    if (empty()) return false;
    std::vector<uint8_t> plain = m_pixels;
    for (uint8_t *pixel = plain.data(), *end = pixel + plain.size(); pixel != end; pixel += kBytesPerPixel) {
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int i = 0; i < 3; ++i)
            pixel[i] = static_cast<uint8_t>(std::min(255, (pixel[i] * 255 + alpha / 2) / alpha));
    }
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(plain.data(), m_width, m_height, 8 * kBytesPerPixel,
                                                             m_width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    if (path.ends_with(".jpg")) return IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Color4 Image::pixel(int x, int y) const {
    const uint8_t* bytes = at(x, y);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

void Image::setPixel(int x, int y, const Color4& color) {
    std::memcpy(at(x, y), &color, kBytesPerPixel);
}

void Image::flipVertically() {
    const size_t rowSize = offset(0, 1);
    std::vector<uint8_t> row(rowSize);
    for (int top = 0, bottom = m_height - 1; top < bottom; ++top, --bottom) {
        std::copy_n(at(0, top), rowSize, row.data());
        std::copy_n(at(0, bottom), rowSize, at(0, top));
        std::copy_n(row.data(), rowSize, at(0, bottom));
    }
}

}  // namespace engine
