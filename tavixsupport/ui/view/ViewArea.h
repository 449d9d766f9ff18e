#pragma once

#include "engine/control/ScrollView.h"

/// The window of one of the kit's scroll views, in world space. Scaling is not taken into account.
engine::Rect worldViewRect(const engine::ScrollView& view);

/// Clips to the view's window, if it clips at all, with the one plain scissor. That does not nest: a view inside
/// another replaces the outer clip, and leaves none behind.
void beginViewClip(const engine::ScrollView& view);
void endViewClip(const engine::ScrollView& view);
