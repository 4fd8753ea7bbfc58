#pragma once

#include "engine/scene/Object.h"

namespace gabblo::Kit {

/// The game's name in bouncing letters, as large as fits `place`; it is about three times as wide as high.
Object& Logo(Object& parent, RectTransform place);

}  // namespace gabblo::Kit
