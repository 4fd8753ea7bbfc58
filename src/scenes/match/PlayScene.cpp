/*
 * Registers what a single-player match needs, and builds its scene under the name that GameManager
 * gives. BuildPlayScene lets MatchScene make the common parts, then adds the spawner, the exits,
 * the ending and the director; the director comes last because it takes handles to the other
 * three.
 */
#include "scenes/match/PlayScene.h"

#include "engine/scene/Scenes.h"
#include "match/data/MatchTables.h"
#include "match/flow/GameManager.h"
#include "match/hud/GameUIManager.h"
#include "scenes/match/MatchDialogs.h"
#include "scenes/match/MatchScene.h"
#include "scenes/match/ResultScreen.h"
#include "scenes/match/RoundPopups.h"

namespace gabblo {
namespace {

void BuildPlayScene(Object& scene) {
    const MatchTables& tables = MatchTables::Shared();
    const MatchScene match = MatchScene::Build<GameUIManager>(scene);
    Object& object = match.steps->Owner();

    auto& spawner = match.AddSpawner<BotSpawner, BotController>();
    // The one place that AddSpawner leaves open.
    spawner.spawnPoints = match.stage.botPoints;
    spawner.nameDatabase = tables.botNames;

    auto& exits = object.Add<MatchExits>();
    exits.session = tables.session;

    auto& ending = object.Add<MatchEnding>();
    ending.session = tables.session;
    ending.coinRewardConfig = tables.coinRewards;
    ending.resultIntroFx = match.resultIntroFx;
    // The ending leaves through the same exits as the director, so the exits are made before both.
    ending.exits = exits;

    auto& director = object.Add<GameManager>();
    director.session = tables.session;
    director.soundDatabase = tables.sounds;
    director.steps = match.steps;
    director.botSpawner = spawner;
    director.ending = ending;
    director.exits = exits;
}

}  // namespace

// An exception in one call skips the rest, so the scene is registered only after everything before
// it has succeeded.
void RegisterMatch() {
    MatchTables::Register();
    RegisterRoundPopups();
    RegisterResultScreen();
    RegisterMatchDialogs();
    Scenes::Register(GameManager::SceneName, BuildPlayScene);
}

}  // namespace gabblo
