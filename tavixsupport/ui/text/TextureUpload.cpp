/*
 * Creates textures and replaces blocks of them through engine::Texture, with Etc1 handled apart.
 */
#include "tavixsupport/ui/text/TextureUpload.h"

using engine::PixelFormat;
using engine::Texture;

namespace nsTavixsuport {

Texture* g_GenTexture(PixelFormat format, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    // The object is returned without a call that gives it a size or data.
    if (format == PixelFormat::Etc1) return engine::autorelease(engine::make<Texture>());
    return Texture::create(nullptr, format, width, height);
}

bool g_AddSubTexture(unsigned textureName, PixelFormat textureFormat, PixelFormat dataFormat, const void* data, int x,
                     int y, int width, int height) {
    // The data is uploaded as it is, without conversion, so both formats have to be the same.
    if (textureFormat != dataFormat) return false;
    if (dataFormat != PixelFormat::Etc1) Texture::uploadBlock(textureName, dataFormat, data, x, y, width, height);
    return true;
}

bool g_PrintSceenToTexture(Texture*) {
    return false;
}

}  // namespace nsTavixsuport
