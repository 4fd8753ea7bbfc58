#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace gabblo {

/// A square picture of what `studio` builds, through the `Camera` that it must contain. It is taken when first drawn.
Sprite Portrait(Template studio, int pixels = 256);

}  // namespace gabblo
