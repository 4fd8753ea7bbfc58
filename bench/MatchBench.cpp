#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/MatchDriver.h"
#include "match/effects/ScoreVfxManager.h"
#include "match/flow/GameManager.h"

namespace gabblo {
namespace {

constexpr int halloweenLevel = 2;
constexpr int normalLevel = 4;

/// The whole game at 1280x720, held at its busiest: four characters, the HUD, the score popup, and one volley of
/// tomatoes after another.
class BusyMatch {
public:
    explicit BusyMatch(int levelIndex) {
        host.Boot();
        MatchDriver::StartLevel(host, levelIndex);
        GameManager::Instance()->steps->popupScore->visibleDuration = std::numeric_limits<float>::max();
        if (!host.RunUntil([&] { return host.Find("PopupScore"); })) throw std::runtime_error("No score was shown.");
        for (int frame = 0; frame < 2 * framesPerVolley; ++frame) Step();
    }

    void Step() {
        if (++frames % framesPerVolley == 0) ScoreVfxManager::Instance()->PlayScoreVfx(0);
        host.Step();
    }

    GameHost host;

private:
    static constexpr int framesPerVolley = 90;

    int frames = 0;
};

/// Main-thread time before drawing.
void MatchUpdate(benchmark::State& state) {
    BusyMatch match(normalLevel);
    for (auto _ : state) match.Step();
}
BENCHMARK(MatchUpdate)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The CPU column adds up all of a software renderer's threads. `drawCalls` is of the worst frame.
void MatchFrame(benchmark::State& state) {
    BusyMatch match(state.range(0) ? halloweenLevel : normalLevel);
    Renderer& renderer = match.host.GetRenderer();
    Texture window({1280, 720});
    const auto frame = [&] {
        match.Step();
        renderer.DrawFrame(window.AsTarget());
        glFinish();
        return renderer.DrawCalls();
    };
    frame();  // draws the portraits and fills the caches

    int drawCalls = 0;
    for (auto _ : state) drawCalls = std::max(drawCalls, frame());
    state.counters["drawCalls"] = drawCalls;
}
BENCHMARK(MatchFrame)
    ->ArgName("halloween")
    ->DenseRange(0, 1)
    ->Iterations(270)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gabblo
