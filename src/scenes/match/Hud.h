#pragma once

#include "match/hud/MatchHud.h"

namespace gabblo {

/// Lays the HUD out on its own object, which fills the screen.
void BuildHud(MatchHud& hud);

}  // namespace gabblo
