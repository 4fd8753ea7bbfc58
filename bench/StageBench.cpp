/*
 * Benchmarks a populated stage in two ways: stepping the simulation alone, and stepping plus
 * drawing to an offscreen texture. Both build a BusyStage, whose constructor spawns the scene and
 * warms it up before timing starts, then advance it one Step per iteration.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "host/TestHost.h"
#include "match/effects/TomatoThrower.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/characters/Characters.h"
#include "scenes/stage/Effects.h"
#include "scenes/stage/Stage.h"

namespace gabblo {
namespace {

/// Four characters at 1280x720, one of them at the microphone under a volley of tomatoes every second.
class BusyStage {
public:
    explicit BusyStage(bool halloween) {
        RegisterCharacters();
        host.Spawn([&](Object& scene) { stage = BuildStage(scene); });
        thrower = World::SceneRoot().AddChild("Audience").Add<TomatoThrower>();
        thrower->tomatoTemplate = BuildTomato;
        thrower->splatVfxTemplate = BuildTomatoSplat;
        stage.roomNormal->SetActive(!halloween);
        stage.roomHalloween->SetActive(halloween);
        for (int seat = 0; seat < 4; ++seat) {
            CharacterRig rig;
            host.Spawn([&](Object& object) { rig = BuildCharacterRig(object, Nameplate::Opponent); });
            // Seat 1 takes the speaking position, so its entry in seatPoints goes unused.
            rig.movement->SetSpawnPoint(seat == 1 ? stage.speakPoint : stage.seatPoints[seat]);
            rig.selector->Apply(seat);
            rig.selector->ApplySkin(halloween);
            rig.nameplate->text = "Somebody";
        }
        // Volleys fall on frames 0 and 60, so timing begins mid-cycle with the next one due at
        // frame 120. This must come last because Step needs the thrower and stage set up.
        for (int frame = 0; frame < 90; ++frame) Step();
    }

    void Step() {
        if (frames++ % framesPerVolley == 0) thrower->ThrowAt(stage.throwTarget->Position());
        host.Step();
    }

    // Declared first, so it is destroyed after the stage and thrower handles.
    TestHost host;

private:
    static constexpr int framesPerVolley = 60;

    Stage stage;
    Handle<TomatoThrower> thrower;
    int frames = 0;
};

void StageUpdate(benchmark::State& state) {
    BusyStage stage(false);
    for (auto _ : state) stage.Step();
}
BENCHMARK(StageUpdate)->Unit(benchmark::kMillisecond);

/// The CPU column adds up all of a software renderer's threads.
void StageFrame(benchmark::State& state) {
    // The argument is 0 for the normal room and 1 for the Halloween one.
    BusyStage stage(state.range(0));
    Renderer& renderer = stage.host.GetRenderer();
    Texture window({1280, 720});
    const auto frame = [&] {
        stage.Step();
        renderer.DrawFrame(window.AsTarget());
        // Waits for the GL commands to complete, so the time covers rendering and not just
        // submission.
        glFinish();
    };
    // One untimed frame keeps first-draw costs out of the loop.
    frame();
    for (auto _ : state) frame();
    state.counters["drawCalls"] = renderer.DrawCalls();
}
BENCHMARK(StageFrame)
    ->ArgName("halloween")
    ->DenseRange(0, 1)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gabblo
