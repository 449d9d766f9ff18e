/*
 * Creates and fills GL textures and notes which texels each call may have changed, so that a
 * comparison of frames can find quads that look different though they were placed alike. The notes
 * gather in one pending set shared by all textures, keyed by GL name, until they are taken and the
 * set starts empty again. A second shared table remembers storage sizes, which turn texture
 * coordinates into texels when a quad is tested against the changed blocks. The calls that reach
 * GL need a current context and leave their texture bound.
 */
#include "engine/render/GlTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace engine {
namespace {

constexpr int kEtcBlockSide = 4;
constexpr int kEtcBlockBytes = 8;

GLenum glFormat(PixelFormat format) {
    return format == PixelFormat::Rgb888 ? GL_RGB : GL_RGBA;
}

// By default GL takes rows to start at multiples of 4 bytes: an RGB row of 3 pixels, 9 bytes long,
// would be read as 12.
void bindForUpload(GLuint name) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

/// A quad may sample this far beyond its corners, where smooth sampling blends neighbours in.
constexpr int kSamplingReach = 1;
constexpr size_t kMostBlocks = 256;

TextureChanges& changes() {
    static TextureChanges pending;
    return pending;
}

/// The size of each texture's storage, kept for the changes to be told in texels.
std::unordered_map<unsigned, std::pair<int, int>>& sizes() {
    static std::unordered_map<unsigned, std::pair<int, int>> byName;
    return byName;
}

// Starts an entry if there is none. A texture without known storage leaves a new entry's size at
// 0, which `touches` takes as changed everywhere.
TextureChanges::Change& changeOf(unsigned name) {
    TextureChanges::Change& change = changes().byName[name];
    if (const auto size = sizes().find(name); size != sizes().end()) {
        std::tie(change.width, change.height) = size->second;
    }
    return change;
}

}  // namespace

bool TextureChanges::touches(unsigned texture, float minU, float minV, float maxU, float maxV) const {
    const auto found = byName.find(texture);
    if (found == byName.end()) return false;
    const Change& change = found->second;
    // Beyond its edges a texture repeats or clamps, which shows texels from anywhere along them.
    if (change.whole || change.width <= 0 || change.height <= 0 || minU < 0 || minV < 0 || maxU > 1 || maxV > 1) {
        return true;
    }
    // Rounding outwards counts texels that are only partly covered. At a width of 64, u from 0.26
    // to 0.49 spans 16.64 to 31.36, which becomes 15 to 33, a box 18 wide.
    const int left = static_cast<int>(std::floor(minU * change.width)) - kSamplingReach;
    const int top = static_cast<int>(std::floor(minV * change.height)) - kSamplingReach;
    const int right = static_cast<int>(std::ceil(maxU * change.width)) + kSamplingReach;
    const int bottom = static_cast<int>(std::ceil(maxV * change.height)) + kSamplingReach;
    const PixelBox sampled{left, top, right - left, bottom - top};
    return std::any_of(change.blocks.begin(), change.blocks.end(),
                       [&](const PixelBox& block) { return block.meets(sampled); });
}

TextureChanges GlTexture::takeChanges() {
    // Each change is handed out once, so a second caller would miss what the first one took.
    return std::exchange(changes(), {});
}

void GlTexture::noteChange(unsigned name) {
    TextureChanges::Change& change = changeOf(name);
    change.whole = true;
    // The whole texture covers any block, and later blocks are ignored until the changes are
    // taken.
    change.blocks.clear();
}

void GlTexture::noteBlock(unsigned name, int x, int y, int width, int height) {
    TextureChanges::Change& change = changeOf(name);
    if (change.whole) return;
    // Where nobody asks for a while, as where nothing is drawn, a few blocks stand for many.
    if (change.blocks.size() == kMostBlocks) return noteChange(name);
    change.blocks.push_back({x, y, width, height});
}

GlTexture::GlTexture(const TextureParameters& parameters) {
    glGenTextures(1, &m_name);
    setParameters(parameters);
}

GlTexture::~GlTexture() {
    // The next texture to get this name must not inherit the old size.
    sizes().erase(m_name);
    noteChange(m_name);  // GL gives the name to the next texture
    glDeleteTextures(1, &m_name);
}

void GlTexture::setParameters(const TextureParameters& parameters) {
    // Filter and wrapping change what a quad shows even where the texels stay the same.
    noteChange(m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    const GLint filter = parameters.smooth ? GL_LINEAR : GL_NEAREST;
    // GL's default here expects mipmaps, and only level 0 is ever stored; without this the texture
    // would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, parameters.repeatX ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, parameters.repeatY ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GlTexture::store(PixelFormat format, int width, int height, const void* pixels) {
    // The size goes in first, because noting the change copies it.
    sizes()[m_name] = {width, height};
    noteChange(m_name);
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
    sizes()[m_name] = {width, height};
    noteChange(m_name);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    {
        // The scope puts the previous framebuffer back before the temporary one is deleted.
        const FramebufferBinding binding(framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.m_name, 0);
        glBindTexture(GL_TEXTURE_2D, m_name);
        // Reads from the bound framebuffer, and so from `source`, into the texture bound just
        // above; `x` and `y` count in the source.
        glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, x, y, width, height, 0);
    }
    glDeleteFramebuffers(1, &framebuffer);
}

void GlTexture::replaceBlock(unsigned name, PixelFormat format, const void* pixels, int x, int y, int width,
                             int height) {
    noteBlock(name, x, y, width, height);
    bindForUpload(name);
    // Only fills storage that exists, so the texture must have been stored in this format and at a
    // size that holds the block.
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, glFormat(format), GL_UNSIGNED_BYTE, pixels);
}

size_t GlTexture::byteCount(PixelFormat format, int width, int height) {
    // Rounds up, as a block cut by the edge is stored in full: 5 by 5 pixels of Etc1 take 2 * 2
    // blocks of 8 bytes, 32 in all.
    const auto blocks = [](size_t pixels) { return (pixels + kEtcBlockSide - 1) / kEtcBlockSide; };
    if (format == PixelFormat::Etc1) return blocks(width) * blocks(height) * kEtcBlockBytes;
    return static_cast<size_t>(width) * height * (format == PixelFormat::Rgb888 ? 3 : 4);
}

FramebufferBinding::FramebufferBinding(unsigned framebuffer) {
    // Remembering what was bound lets these scopes nest.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

FramebufferBinding::~FramebufferBinding() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_previous);
}

}  // namespace engine
