#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/Texture.h"

namespace engine {

/// The texels of textures that changed over a time, so that a frame can tell which of its quads look different.
struct TextureChanges {
    struct Change {
        int width = 0;
        int height = 0;
        /// Rows count from the first stored; empty with `whole`.
        std::vector<PixelBox> blocks;
        bool whole = false;
    };
    std::unordered_map<unsigned, Change> byName;

    /// Whether a quad that samples `texture` between these corners, from 0 to 1, can show a changed texel.
    bool touches(unsigned texture, float minU, float minV, float maxU, float maxV) const;
};

/// Owns one GL texture object, which starts without storage.
class GlTexture {
public:
    explicit GlTexture(const TextureParameters& parameters);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    unsigned name() const { return m_name; }
    void setParameters(const TextureParameters& parameters);
    /// Null `pixels` leaves the content undefined.
    void store(PixelFormat format, int width, int height, const void* pixels);
    /// Takes its content from a block of another texture.
    void storeCopy(const GlTexture& source, int x, int y, int width, int height);
    static void replaceBlock(unsigned name, PixelFormat format, const void* pixels, int x, int y, int width,
                             int height);
    static size_t byteCount(PixelFormat format, int width, int height);

    /// Every change to a texture's pixels or sampling since the last call, so that a picture drawn of the same quads
    /// can tell where it would look different.
    static TextureChanges takeChanges();
    /// For those who draw into a texture: all of it may have changed.
    static void noteChange(unsigned name);

private:
    static void noteBlock(unsigned name, int x, int y, int width, int height);

    unsigned m_name = 0;
};

/// Binds a framebuffer for the length of a scope.
class FramebufferBinding {
public:
    explicit FramebufferBinding(unsigned framebuffer);
    ~FramebufferBinding();
    FramebufferBinding(const FramebufferBinding&) = delete;
    FramebufferBinding& operator=(const FramebufferBinding&) = delete;

private:
    int m_previous = 0;
};

}  // namespace engine
