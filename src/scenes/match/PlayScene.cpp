#include "scenes/match/PlayScene.h"

#include "match/data/MatchTables.h"
#include "scenes/match/MatchDialogs.h"
#include "scenes/match/ResultScreen.h"
#include "scenes/match/RoundPopups.h"

namespace gabblo {

void RegisterMatch() {
    MatchTables::Register();
    RegisterRoundPopups();
    RegisterResultScreen();
    RegisterMatchDialogs();
}

}  // namespace gabblo
