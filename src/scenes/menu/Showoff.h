#pragma once

#include "scenes/characters/Podium.h"

namespace gabblo {

/// The player's character on its podium, doing one of the game's sounds every few seconds.
void BuildShowoff(Object& parent, RectTransform place, const Podium& podium);

}  // namespace gabblo
