/*
 * Pairs a texture with a framebuffer, so that the renderer can draw into a picture which a child
 * sprite then shows. `init` builds both and the stencil buffer, `begin` and `end` redirect drawing
 * to them, and `image` uses the same pair to read the pixels back.
 */
#include "engine/scene/RenderTexture.h"

#include <GLES2/gl2.h>

#include "engine/render/GlTexture.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return engine::create<RenderTexture>(width, height);
}

RenderTexture::~RenderTexture() {
    // A name is still 0 when `init` stopped before generating it.
    if (m_framebuffer) glDeleteFramebuffers(1, &m_framebuffer);
    if (m_stencil) glDeleteRenderbuffers(1, &m_stencil);
}

bool RenderTexture::init(int width, int height) {
    if (std::max(width, height) > Renderer::maxTextureSize()) return false;
    m_texture = Texture::create(nullptr, PixelFormat::Rgba8888, width, height);
    if (!m_texture) return false;
    m_sprite = Sprite::createWithTexture(m_texture);
    addChild(m_sprite);

    const GLuint picture = m_texture->glName();
    glGenRenderbuffers(1, &m_stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
    glGenFramebuffers(1, &m_framebuffer);
    // Must come before the attachments and the status check, as these act on whichever framebuffer
    // is bound.
    const FramebufferBinding binding(m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTexture::begin() {
    Renderer::instance().beginTarget(m_framebuffer, m_texture->size(), m_texture->glName());
}

void RenderTexture::end() {
    Renderer::instance().endTarget();
}

Image RenderTexture::image() {
    // The picture has to be the current target while its pixels are read.
    begin();
    Image picture = Renderer::instance().readPixels();
    end();
    return picture;
}

}  // namespace engine
