#pragma once

#include "engine/core/Geometry.h"

/// Moves the middle of a view as far as it takes to keep the view inside the diamond of an isometric map.
engine::Point AdjustPos(engine::Point look, engine::Size mapSize, engine::Size viewSize);
