#pragma once

namespace engine {

enum class TextureCompression { None, Etc1, Pvrtc };

/// The compressed format in which this device would like its pictures. Needs the GL context.
TextureCompression textureCompression();

/// Desktop drivers accept phone formats only to unpack them again, so a desktop window switches this off.
void setReportsTextureCompression(bool reports);

}  // namespace engine
