#pragma once

namespace engine {
class ShaderProgram;
}

/// Links the three programs, so that no frame has to.
bool g_IniShaderCacheAdd();

/// Draws in grey. Tint and opacity have no effect.
engine::ShaderProgram* g_GetGrayProgram();
/// For ETC1 textures, which lack alpha: the picture is the upper half, and the lower half's red is its alpha.
engine::ShaderProgram* g_GetEtcProgram();
/// Both of the above.
engine::ShaderProgram* g_GetGrayEtcProgram();
