/*
 * Puts the application on the test host, giving the host's services and the launch the same fake
 * server address. The network has no time of its own: each frame's Advancing moves it on before
 * the engine steps.
 */
#include "game/GameHost.h"

#include "engine/scene/Scenes.h"

namespace gabblo {
namespace {

TestHost::Options OnFakeServer(TestHost::Options options) {
    options.serverUrl = FakeNetwork::serverUrl;
    return options;
}

}  // namespace

GameHost::GameHost(Options options)
    : TestHost(OnFakeServer(options.host)),
      launch{.serverUrl = FakeNetwork::serverUrl, .scene = options.scene, .mode = options.mode, .debug = options.debug},
      advancing(Advancing.Subscribe([this](double seconds) { network.Advance(seconds); })) {}

void GameHost::Start() {
    StartGame(Engine::Get(), launch);
}

void GameHost::Boot() {
    Start();
    WaitForScene(launch.scene);
}

void GameHost::WaitForScene(const std::string& name, float seconds) {
    // A scene that is already active returns here without running a frame.
    if (RunUntil([&] { return Scenes::ActiveName() == name; }, seconds)) return;
    throw std::runtime_error("The scene is still \"" + Scenes::ActiveName() + "\", not \"" + name + "\".");
}

}  // namespace gabblo
