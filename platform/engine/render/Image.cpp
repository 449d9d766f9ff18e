#include "engine/render/Image.h"

#include <SDL_image.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"
#include "engine/io/OpeningNote.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 90;
/// The largest texture that a phone of the game's time holds, and a side that no packaged picture comes near.
constexpr uint32_t kLongestSide = 4096;

/// A progressive JPEG is decoded over its pixels once for each scan, and a few hundred bytes make a scan, so scans
/// multiply the work of a picture without bound. An ordinary one has ten; decoders in the field stop at a few
/// hundred.
constexpr int kMostScans = 256;
/// Pixels times scans: each scan of a picture of the largest side takes some three milliseconds, on top of the half
/// second that its last pass may take, and a picture is decoded on the main thread.
constexpr size_t kMostScanWork = Image::kMostPixels * 64;

/// Whether the side that a decoder's header gives may be decoded. The decoder allocates whatever its header asks for,
/// before it finds out how little data follows, so a picture of a few hundred kilobytes could take gigabytes.
bool fits(uint32_t width, uint32_t height, size_t mostPixels, bool* tooLarge) {
    const bool fitting = width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide &&
                         size_t(width) * height <= mostPixels;
    if (tooLarge) *tooLarge = !fitting && width > 0 && height > 0;
    return fitting;
}

bool startsWith(std::span<const uint8_t> bytes, std::initializer_list<uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

/// SDL premultiplies only ARGB, but treats the three colours alike: all that counts is where the alpha lies.
void premultiply(const std::vector<uint8_t>& plain, Image& image) {
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    constexpr Uint32 kArgb = SDL_PIXELFORMAT_ARGB8888;
    const int pitch = image.width() * Image::kBytesPerPixel;
    SDL_PremultiplyAlpha(image.width(), image.height(), kArgb, plain.data(), pitch, kArgb, image.data(), pitch);
}

uint32_t bigEndian(const uint8_t* bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

/// Whether the decoder needs a PNG chunk of this type to show the pixels: every critical one, which it refuses when
/// it does not know it, and the few that set colours or transparency.
bool showsPixels(std::string_view type) {
    const bool critical = type[0] >= 'A' && type[0] <= 'Z';
    return critical || type == "tRNS" || type == "gAMA" || type == "cHRM" || type == "sRGB" || type == "iCCP" ||
           type == "sBIT";
}

/// The PNG with only the chunks that show its pixels. The decoder reads the others before the header has been read to
/// the end, each into memory of the size that it claims: text, Exif, suggested palettes and calibrations. A
/// compressed text inflates a thousandfold, up to megabytes each, and a picture of a few hundred kilobytes held
/// enough to take seconds. One cut short goes too, since the decoder would first take all the memory that it claims,
/// a gigabyte for a picture of 64 bytes. What cannot be walked as chunks is left to the decoder to refuse.
std::vector<uint8_t> withOnlyPixels(std::span<const uint8_t> bytes) {
    constexpr size_t kSignature = 8;
    constexpr size_t kFraming = 12;  // length, type and check
    std::vector<uint8_t> kept(bytes.begin(), bytes.begin() + std::min(bytes.size(), kSignature));
    size_t at = kept.size();
    while (bytes.size() - at >= kFraming) {
        const size_t length = bigEndian(&bytes[at]);
        const std::string_view type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const bool dropped = !showsPixels(type);
        if (bytes.size() - at - kFraming < length) {
            if (dropped) at = bytes.size();
            break;
        }
        if (!dropped) kept.insert(kept.end(), bytes.begin() + at, bytes.begin() + at + kFraming + length);
        at += kFraming + length;
    }
    kept.insert(kept.end(), bytes.begin() + at, bytes.end());
    return kept;
}

std::optional<Image> decodePng(std::span<const uint8_t> bytes, size_t mostPixels, bool* tooLarge) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, decltype(&png_image_free)> freed(&png, &png_image_free);
    const std::vector<uint8_t> pictured = withOnlyPixels(bytes);
    if (!png_image_begin_read_from_memory(&png, pictured.data(), pictured.size())) return std::nullopt;
    if (!fits(png.width, png.height, mostPixels, tooLarge)) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> plain(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, plain.data(), 0, nullptr)) return std::nullopt;
    Image image(int(png.width), int(png.height));
    premultiply(plain, image);
    return image;
}

/// libjpeg leaves a damaged picture by a long jump, so the two steps that may take it own nothing: the caller does.
/// A picture from outside that the library only warns of is refused too, as its makers advise, and so is one whose
/// scans would cost more than a picture may.
class JpegDecoder {
public:
    JpegDecoder() {
        m_info.err = jpeg_std_error(&m_errors);
        m_errors.error_exit = [](j_common_ptr info) { fail(info); };
        // Level -1 is a warning of damage; the others only trace.
        m_errors.emit_message = [](j_common_ptr info, int level) {
            if (level >= 0) return;
            info->err->format_message(info, decoderOf(info).m_warning);
            fail(info);
        };
        // Called before each step of reading the scans, the first step of each scan among them.
        m_progress.progress_monitor = [](j_common_ptr info) {
            const auto& decompress = *reinterpret_cast<j_decompress_ptr>(info);
            const size_t scans = size_t(std::max(decompress.input_scan_number, 0));
            if (scans > kMostScans ||
                size_t(decompress.image_width) * decompress.image_height * scans > kMostScanWork) {
                decoderOf(info).m_tooCostly = true;
                fail(info);
            }
        };
        m_info.client_data = this;
    }
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder() {
        if (m_created) jpeg_destroy_decompress(&m_info);
    }

    /// The side of the first frame, which is the only one that libjpeg decodes.
    bool readHeader(std::span<const uint8_t> bytes) {
        if (setjmp(m_failed)) return false;
        jpeg_create_decompress(&m_info);
        m_created = true;
        m_info.progress = &m_progress;  // which the creation clears, unlike the two above
        jpeg_mem_src(&m_info, bytes.data(), bytes.size());
        jpeg_read_header(&m_info, TRUE);
        m_info.out_color_space = JCS_EXT_RGBA;
        return true;
    }
    uint32_t width() const { return m_info.image_width; }
    uint32_t height() const { return m_info.image_height; }
    /// Whether the picture was refused for what its scans would cost.
    bool tooCostly() const { return m_tooCostly; }
    int scans() const { return m_info.input_scan_number; }
    /// What the library warned of, when that refused the picture.
    const char* warning() const { return m_warning; }

    /// Into rows of the header's side, opaque, so with nothing to premultiply.
    bool readPixels(uint8_t* pixels) {
        if (setjmp(m_failed)) return false;
        jpeg_start_decompress(&m_info);
        if (m_info.output_width != width() || m_info.output_height != height() || m_info.output_components != 4)
            return false;
        while (m_info.output_scanline < m_info.output_height) {
            JSAMPROW row = pixels + size_t(m_info.output_scanline) * width() * Image::kBytesPerPixel;
            jpeg_read_scanlines(&m_info, &row, 1);
        }
        jpeg_finish_decompress(&m_info);
        return true;
    }

private:
    static JpegDecoder& decoderOf(j_common_ptr info) { return *static_cast<JpegDecoder*>(info->client_data); }
    [[noreturn]] static void fail(j_common_ptr info) { std::longjmp(decoderOf(info).m_failed, 1); }

    jpeg_decompress_struct m_info{};
    jpeg_error_mgr m_errors{};
    jpeg_progress_mgr m_progress{};
    std::jmp_buf m_failed{};
    bool m_created = false;
    bool m_tooCostly = false;
    char m_warning[JMSG_LENGTH_MAX] = "";
};

std::optional<Image> decodeJpeg(std::span<const uint8_t> bytes, size_t mostPixels, bool* tooLarge) {
    JpegDecoder decoder;
    std::optional<Image> image;
    if (decoder.readHeader(bytes) && fits(decoder.width(), decoder.height(), mostPixels, tooLarge)) {
        image.emplace(int(decoder.width()), int(decoder.height()));
        if (!decoder.readPixels(image->data())) image.reset();
    }
    if (decoder.tooCostly()) {
        log("A JPEG of %u x %u has %d scans or more, more than a picture of its size may take to decode",
            decoder.width(), decoder.height(), decoder.scans());
        if (tooLarge) *tooLarge = true;
    } else if (*decoder.warning()) {
        log("A JPEG is refused as damaged: %s", decoder.warning());
    }
    return image;
}

}  // namespace

Image::Image(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_pixels(offset(0, m_height)) {}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes, size_t mostPixels, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    // The bytes name their format, and only that format's decoder sees them: another might read them otherwise.
    if (startsWith(bytes, {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'})) return decodePng(bytes, mostPixels, tooLarge);
    if (startsWith(bytes, {0xFF, 0xD8, 0xFF})) return decodeJpeg(bytes, mostPixels, tooLarge);
    return std::nullopt;
}

std::optional<Image> Image::load(const std::string& file, size_t mostPixels, bool* tooLarge) {
    std::optional<Image> image;
    if (const auto bytes = FileSystem::instance().read(file)) {
        const OpeningNote opening(FileSystem::instance().fullPath(file));
        image = decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, mostPixels, tooLarge);
    }
    // A caller that asks why shows the refusal itself.
    if (!image && !(tooLarge && *tooLarge)) reportMissing("file", file);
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
