#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A picture in memory: RGBA bytes, rows from the top, colours premultiplied by alpha.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;

    Image() = default;
    /// A transparent picture.
    Image(int width, int height);
    /// As many as a picture of the largest side holds.
    static constexpr size_t kMostPixels = size_t(4096) * 4096;

    /// Decodes PNG or JPEG, each with its own decoder alone, and refuses anything else. A picture with a side above
    /// 4096, or more pixels than `mostPixels`, is refused from that decoder's header before it takes any memory, and a
    /// JPEG whose scans would take more work than a picture of its size may, before that work; then `tooLarge` says
    /// so. A JPEG that its decoder finds damaged at all is refused.
    static std::optional<Image> decode(std::span<const uint8_t> bytes, size_t mostPixels = kMostPixels,
                                       bool* tooLarge = nullptr);
    /// Reads a file from the search paths, and reports it when missing or damaged. A downloaded one is noted while
    /// it is decoded (see OpeningNote).
    static std::optional<Image> load(const std::string& file, size_t mostPixels = kMostPixels,
                                     bool* tooLarge = nullptr);
    /// Writes JPEG for a name that ends in ".jpg" and PNG, with alpha, for any other.
    bool save(const std::string& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_pixels.empty(); }
    const uint8_t* data() const { return m_pixels.data(); }
    uint8_t* data() { return m_pixels.data(); }
    const uint8_t* at(int x, int y) const { return data() + offset(x, y); }
    uint8_t* at(int x, int y) { return data() + offset(x, y); }
    Color4 pixel(int x, int y) const;
    void setPixel(int x, int y, const Color4& color);
    void flipVertically();

private:
    size_t offset(int x, int y) const { return (static_cast<size_t>(y) * m_width + x) * kBytesPerPixel; }

    int m_width = 0;
    int m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace engine
