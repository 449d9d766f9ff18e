#include "engine/render/GlTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine {
namespace {

constexpr int kEtcBlockSide = 4;
constexpr int kEtcBlockBytes = 8;

GLenum glFormat(PixelFormat format) {
    return format == PixelFormat::Rgb888 ? GL_RGB : GL_RGBA;
}

void bindForUpload(GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

uint64_t& changes() {
    static uint64_t count = 0;
    return count;
}

}  // namespace

uint64_t GlTexture::changeCount() {
    return changes();
}

void GlTexture::noteChange() {
    ++changes();
}

GlTexture::GlTexture(const TextureParameters& parameters) {
    glGenTextures(1, &m_name);
    setParameters(parameters);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &m_name);
}

void GlTexture::setParameters(const TextureParameters& parameters) {
    noteChange();
    glBindTexture(GL_TEXTURE_2D, m_name);
    const GLint filter = parameters.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, parameters.repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, parameters.repeatY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GlTexture::store(PixelFormat format, int width, int height, const void* pixels) {
    noteChange();
    bindForUpload(m_name);
    if (format == PixelFormat::Etc1) {
        const auto size = static_cast<GLsizei>(byteCount(format, width, height));
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_ETC1_RGB8_OES, width, height, 0, size, pixels);
    } else {
        const GLenum layout = glFormat(format);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), width, height, 0, layout, GL_UNSIGNED_BYTE, pixels);
    }
}

void GlTexture::storeCopy(const GlTexture& source, int x, int y, int width, int height) {
    noteChange();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    {
        const FramebufferBinding binding(framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.m_name, 0);
        glBindTexture(GL_TEXTURE_2D, m_name);
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, x, y, width, height, 0);
    }
    glDeleteFramebuffers(1, &framebuffer);
}

void GlTexture::replaceBlock(unsigned name, PixelFormat format, const void* pixels, int x, int y, int width,
                             int height) {
    noteChange();
    bindForUpload(name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, glFormat(format), GL_UNSIGNED_BYTE, pixels);
}

size_t GlTexture::byteCount(PixelFormat format, int width, int height) {
    const auto blocks = [](size_t pixels) { return (pixels + kEtcBlockSide - 1) / kEtcBlockSide; };
    if (format == PixelFormat::Etc1) return blocks(width) * blocks(height) * kEtcBlockBytes;
    return static_cast<size_t>(width) * height * (format == PixelFormat::Rgb888 ? 3 : 4);
}

FramebufferBinding::FramebufferBinding(unsigned framebuffer) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

FramebufferBinding::~FramebufferBinding() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_previous);
}

}  // namespace engine
