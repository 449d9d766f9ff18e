#pragma once

#include <string>

/// Saves each frame of the animations that are layers of a composed effect as "effect_src/<animation>/<frame>" under
/// the writable root. Stops at the first pack that does not load.
void g_ExportEffectFrames(const std::string& effectName);
