#pragma once

#include "engine/render/Texture.h"

namespace nsTavixsuport {

/// A blank, autoreleased texture; one without data for a format other than RGBA8888 and RGB888. Null without an area.
engine::Texture* g_GenTexture(engine::PixelFormat format, int width, int height);
/// Replaces a block of a GL texture. False when the formats differ.
bool g_AddSubTexture(unsigned textureName, engine::PixelFormat textureFormat, engine::PixelFormat dataFormat,
                     const void* data, int x, int y, int width, int height);
/// Not supported: always false.
bool g_PrintSceenToTexture(engine::Texture* texture);

}  // namespace nsTavixsuport
