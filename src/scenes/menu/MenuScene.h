#pragma once

namespace gabblo {

/// Registers the "Menu" scene and its popups. `debug` places the button that unlocks the extra modes.
void RegisterMenu(bool debug);

}  // namespace gabblo
