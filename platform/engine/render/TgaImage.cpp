/*
 * Turns TGA bytes into a bottom-up array of RGB pixels. load() reads the file and reports failure;
 * decode() checks the header, lets SDL_image decode, then converts and flips the rows.
 */
#include "engine/render/TgaImage.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr size_t kHeaderSize = 18;
constexpr size_t kWidthOffset = 12;
constexpr size_t kHeightOffset = 14;
constexpr int kLongestSide = 2048;

/// The decoder allocates whatever the header asks for.
bool hasPlausibleSize(std::string_view bytes) {
    // The low byte comes first: 0x00 0x02 gives 512. The casts keep bytes above 127 from turning
    // negative.
    const auto side = [&](size_t offset) {
        return static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8;
    };
    return bytes.size() >= kHeaderSize && side(kWidthOffset) <= kLongestSide && side(kHeightOffset) <= kLongestSide;
}

}  // namespace

std::optional<TgaImage> TgaImage::decode(std::string_view bytes) {
    if (!hasPlausibleSize(bytes)) return {};

    // The decoder does not notice a file that ends early, except by reading into these spare bytes.
    const std::string padded = std::string(bytes) + std::string(sizeof(uint32_t), '\0');
    // The stream reads the padded string in place, so that string must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(padded.data(), static_cast<int>(padded.size()));
    const Surface decoded(IMG_LoadTGA_RW(stream));
    // The position must be taken before the stream closes. For 100 bytes padded to 104, a position
    // of 102 means the file was too short.
    const bool endedEarly = SDL_RWtell(stream) > std::ssize(bytes);
    SDL_RWclose(stream);
    if (!decoded || endedEarly) return {};

    const Surface rgb(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGB24, 0));
    if (!rgb) return {};
    TgaImage image{rgb->w, rgb->h, {}};
    // SDL's first row is the top one, so copying starts from the last. Rows are pitch bytes apart,
    // which may exceed three per pixel.
    for (int y = rgb->h - 1; y >= 0; --y) {
        const uint8_t* pixel = static_cast<const uint8_t*>(rgb->pixels) + static_cast<ptrdiff_t>(y) * rgb->pitch;
        for (int x = 0; x < rgb->w; ++x, pixel += 3) image.pixels.push_back({pixel[0], pixel[1], pixel[2]});
    }
    return image;
}

std::optional<TgaImage> TgaImage::load(const std::string& file) {
    const auto bytes = FileSystem::instance().read(file);
    const OpeningNote opening(bytes ? FileSystem::instance().fullPath(file) : std::string());
    auto image = bytes ? decode(*bytes) : std::nullopt;
    if (!image) reportMissing("file", file);
    return image;
}

}  // namespace engine
