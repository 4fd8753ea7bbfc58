#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Sprite.h"

namespace gabblo {

/// A round picture of what `studio` builds, through the `Camera` that it must contain. It is taken when first
/// drawn, and again for each size at which it shows.
Sprite Portrait(Template studio);

}  // namespace gabblo
