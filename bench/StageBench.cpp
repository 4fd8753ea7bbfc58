#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "base/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "host/TestHost.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/characters/Characters.h"
#include "scenes/stage/Effects.h"
#include "scenes/stage/Stage.h"

namespace gabblo {
namespace {

/// Four characters at 1280x720, one of them at the microphone under a volley of tomatoes that never ends.
class BusyStage {
public:
    explicit BusyStage(bool halloween) {
        RegisterCharacters();
        host.Spawn([&](Object& scene) { stage = BuildStage(scene); });
        stage.roomNormal->SetActive(!halloween);
        stage.roomHalloween->SetActive(halloween);
        for (int seat = 0; seat < 4; ++seat) {
            CharacterRig rig;
            host.Spawn([&](Object& object) { rig = BuildCharacterRig(object, Nameplate::Opponent); });
            rig.movement->SetSpawnPoint(seat == 1 ? stage.speakPoint : stage.seatPoints[seat]);
            rig.selector->Apply(seat);
            rig.selector->ApplySkin(halloween);
            rig.nameplate->text = "Somebody";
        }
        for (int frame = 0; frame < 90; ++frame) Step();
    }

    void Step() {
        if (++frames % framesPerTomato == 0) Throw();
        host.Step();
    }

    TestHost host;

private:
    static constexpr int framesPerTomato = 8;  // keeps about a dozen tomatoes and splats on stage

    void Throw() {
        Object& tomato = host.Spawn(BuildTomato);
        tomato.SetPosition(stage.camera->Owner().Position() + Vec3(Random::Range(-1.5f, 1.5f), -0.8f, 0));
        Rigidbody& body = *tomato.Get<Rigidbody>();
        body.linearVelocity = Normalized(stage.throwTarget->Position() - tomato.Position() + 2.0f * worldUp) * 10.0f;
        const auto burst = [this, &tomato](const Collision& collision) {
            Object& splat = host.Spawn(BuildTomatoSplat);
            splat.SetPosition(collision.point);
            splat.SetRotation(LookRotation(collision.normal));
            splat.DestroyAfter(1.5f);
            tomato.Destroy();
        };
        body.CollisionEntered.Subscribe(burst).Detach();
    }

    Stage stage;
    int frames = 0;
};

void StageUpdate(benchmark::State& state) {
    BusyStage stage(false);
    for (auto _ : state) stage.Step();
}
BENCHMARK(StageUpdate)->Unit(benchmark::kMillisecond);

/// The CPU column adds up all of a software renderer's threads.
void StageFrame(benchmark::State& state) {
    BusyStage stage(state.range(0));
    Renderer& renderer = stage.host.GetRenderer();
    Texture window({1280, 720});
    const auto frame = [&] {
        stage.Step();
        renderer.DrawFrame(window.AsTarget());
        glFinish();
    };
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
