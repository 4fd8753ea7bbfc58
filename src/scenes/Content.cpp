/*
 * Calls the registration function of each part of the game in a fixed order, and hands the
 * developer switch to the menu and the samples alone.
 */
#include "scenes/Content.h"

#include "scenes/characters/Characters.h"
#include "scenes/common/Overlays.h"
#include "scenes/match/PlayScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/online/OnlineScene.h"
#include "scenes/samples/SampleScenes.h"
#include "scenes/store/StoreScreens.h"

namespace gabblo {

void RegisterContent(bool debug) {
    RegisterOverlays();
    RegisterStore();
    RegisterMatch();
    RegisterOnline();
    RegisterCharacters();
    RegisterMenu(debug);
    RegisterSamples(debug);
}

}  // namespace gabblo
