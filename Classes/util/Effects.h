#pragma once

// Short ways to play a data-driven effect at its node's origin and normal speed.

#include <string>

#include "engine/core/Callback.h"

namespace engine {
class Node;
}

/// Called with the effect's node and its request: the caller's data is `stMagicParam::from(data).userData`.
using EffectCallback = engine::Callback<engine::Node*, void*>;

/// Gives the effect's handle, or 0 when nothing started.
unsigned g_PlayEffectAtRunNode(const std::string& name, engine::Node* node, const EffectCallback& onEnd = {},
                               void* userData = nullptr);

bool g_PlayEffectAtRunSence(const std::string& name, const EffectCallback& onEnd = {}, void* userData = nullptr);

/// Also plays the follow-up effect and the screen effect that the effect's table row names. `onAction` hears the
/// follow-up's "call" entries or, with `actionAsEnd`, its end. Gives the first effect's handle.
unsigned g_PlayEffectWithActionAtRunNode(const std::string& name, engine::Node* node, const EffectCallback& onEnd,
                                         const EffectCallback& onAction, void* userData, bool actionAsEnd);
