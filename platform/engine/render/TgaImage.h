#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// The pixels of a TGA file, for use as data rather than as a picture. Row 0 is the bottom one.
struct TgaImage {
    /// Nothing when the bytes are damaged or the picture is absurdly large.
    static std::optional<TgaImage> decode(std::string_view bytes);
    /// Reads a file from the search paths, and reports it when missing or damaged.
    static std::optional<TgaImage> load(const std::string& file);

    int width = 0;
    int height = 0;
    std::vector<Color3> pixels;

    Color3& at(int x, int y) { return pixels[y * width + x]; }
    Color3 at(int x, int y) const { return pixels[y * width + x]; }
};

}  // namespace engine
