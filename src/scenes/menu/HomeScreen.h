#pragma once

#include "menu/home/UIMenuManager.h"
#include "scenes/characters/Podium.h"

namespace gabblo {

/// Lays out the home screen under `canvas`, fills in the manager's controls and returns the whole of it.
Object& BuildHomeScreen(Object& canvas, UIMenuManager& manager, const Podium& podium, bool debug);

}  // namespace gabblo
