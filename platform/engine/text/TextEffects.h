#pragma once

#include "engine/render/Image.h"

namespace engine {

// Both take white shapes, and give white shapes on a picture that has grown equally on every side. On a picture of
// millions of pixels the width or radius shrinks, so that the work stays within a bound.

/// The shapes thickened by `width` pixels all round.
Image thickened(const Image& shapes, float width);
/// The shapes smeared over `radius` pixels.
Image blurred(const Image& shapes, float radius);

}  // namespace engine
