#pragma once

#include "engine/scene/Object.h"

namespace gabblo {

/// A talent show: curtains, a marquee arch and a slowly turning sunburst.
void BuildShowRoom(Object& room);

/// The same boards in a moonlit graveyard.
void BuildHalloweenRoom(Object& room);

}  // namespace gabblo
