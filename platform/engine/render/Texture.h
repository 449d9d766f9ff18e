#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class GlTexture;
class PageSlot;

enum class PixelFormat { Rgba8888 = 0, Rgb888 = 1, Etc1 = 2 };

/// How a texture is sampled.
struct TextureParameters {
    bool smooth = true;
    bool repeatX = false;
    bool repeatY = false;
    bool operator==(const TextureParameters&) const = default;
};

/// A picture that can be drawn. It reaches the GPU when first drawn: a small one on a page shared with others, unless
/// something asks for what only a GL texture of its own can give.
class Texture : public Object {
public:
    static Texture* create(Image image);
    /// From tightly packed, premultiplied RGBA8888 or RGB888 rows; null `pixels` gives zeros.
    static Texture* create(const void* pixels, PixelFormat format, int width, int height);
    /// From the bytes of an ETC1 ".pkm" file; null when they are damaged. The size includes the alpha mask's half.
    static Texture* createFromPkm(std::span<const uint8_t> bytes);

    /// A texture without data.
    Texture();
    explicit Texture(Image image);
    ~Texture() override;
    bool init(const void* pixels, PixelFormat format, int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Size size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    PixelFormat format() const { return m_format; }

    void setParameters(const TextureParameters& parameters);
    /// Samples the nearest pixel, so that tiles meet without seams.
    void setAliased();
    /// The name of a GL texture that holds this picture alone.
    unsigned glName();
    /// Replaces a block of the GL texture `name`, `y` counted from the top.
    static void uploadBlock(unsigned name, PixelFormat format, const void* pixels, int x, int y, int width, int height);

    /// Where the renderer finds the picture: texture coordinates map to `offset + scale × coordinate` in `storage`.
    struct Placement {
        std::shared_ptr<GlTexture> storage;
        float offsetU = 0, offsetV = 0, scaleU = 1, scaleV = 1;
    };
    const Placement& placement();
    /// Gives the picture a GL texture of its own, from now on.
    void leaveSharedPage();
    bool isOnSharedPage() const { return m_slot != nullptr; }

private:
    void upload();

    int m_width = 0;
    int m_height = 0;
    PixelFormat m_format = PixelFormat::Rgba8888;
    TextureParameters m_parameters;
    bool m_mayShare = true;
    Image m_pendingImage;
    std::vector<uint8_t> m_pendingBytes;
    Placement m_placement;
    std::unique_ptr<PageSlot> m_slot;
};

}  // namespace engine
