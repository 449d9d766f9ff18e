/*
 * Picks a compressed format from what the driver offers, preferring ETC1 to PVRTC, and answers
 * None while the switch is off.
 */
#include "engine/render/TextureCompression.h"

#include <GLES2/gl2.h>

#include <cstring>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

bool reportsCompression = true;

}  // namespace

TextureCompression textureCompression() {
    // With the switch off GL is not asked; glGetString gives null when no context is current.
    const auto* extensions = reportsCompression ? reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)) : nullptr;
    if (!extensions) return TextureCompression::None;
    if (Renderer::supportsEtc1()) return TextureCompression::Etc1;
    if (std::strstr(extensions, "GL_IMG_texture_compression_pvrtc")) return TextureCompression::Pvrtc;
    return TextureCompression::None;
}

void setReportsTextureCompression(bool reports) {
    reportsCompression = reports;
}

}  // namespace engine
