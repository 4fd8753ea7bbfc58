#include "scenes/Content.h"

#include "scenes/characters/Characters.h"
#include "scenes/common/Overlays.h"

namespace gabblo {

void RegisterContent() {
    RegisterOverlays();
    RegisterCharacters();
}

}  // namespace gabblo
