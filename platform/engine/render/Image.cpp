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

}  // namespace

Image::Image(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(offset(0, m_height)) {}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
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
