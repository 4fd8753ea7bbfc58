#include "scenes/Content.h"

#include "scenes/characters/Characters.h"
#include "scenes/common/Overlays.h"
#include "scenes/match/PlayScene.h"

namespace gabblo {

void RegisterContent() {
    RegisterOverlays();
    RegisterMatch();
    RegisterCharacters();
}

}  // namespace gabblo
