#pragma once

#include <cstdint>

#include "engine/render/Texture.h"

namespace engine {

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

    /// Counts every change to any texture's pixels or sampling, so that a picture drawn of the same quads can tell
    /// that it would look different.
    static uint64_t changeCount();
    /// For those who draw into a texture.
    static void noteChange();

private:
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
