#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "ChildProcess.h"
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

/// As the window gets it: frames last as long as they really take, so the renderer gives up multisampling when they
/// stay slow, as it does on a software renderer's few cores. `multisampled` tells whether it kept it.
void MatchFrameAtRealPace(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    BusyMatch match(normalLevel);
    Renderer& renderer = match.host.GetRenderer();
    Texture window({1280, 720});
    Clock::time_point last = Clock::now();
    const auto frame = [&] {
        const Clock::time_point now = Clock::now();
        match.host.clock.seconds =
            match.host.clock.seconds + std::chrono::duration<double>(now - last).count() - TestHost::frameSeconds;
        last = now;
        match.Step();
        renderer.DrawFrame(window.AsTarget());
        glFinish();
    };
    for (int warmUp = 0; warmUp < 90; ++warmUp) frame();
    for (auto _ : state) frame();
    state.counters["multisampled"] = WorldPass::Get().Multisampled();
}
BENCHMARK(MatchFrameAtRealPace)->Iterations(270)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

/// Fifty single-player matches in one process, from the menu to the result and back, drawn at 1280x720 twice a
/// second of game time. The resident set should not grow from one match to the next.
void FiftyMatches(benchmark::State& state) {
    constexpr int matches = 50;
    constexpr int framesPerDrawing = 30;
    for (auto _ : state) {
        GameHost host;
        Texture window({1280, 720});
        int frames = 0;
        const Subscription drawing = host.Advancing.Subscribe([&](double) {
            if (frames++ % framesPerDrawing == 0) host.GetRenderer().DrawFrame(window.AsTarget());
        });
        host.Boot();
        std::vector<double> resident;
        for (int match = 0; match < matches; ++match) {
            MatchDriver::StartLevel(host, match % 2 ? halloweenLevel : normalLevel);
            MatchDriver::PlayToResult(host, MatchDriver::Voice::Good);
            host.Tap("PopupResult/Next");
            host.WaitForScene("Menu");
            host.RunFor(1);
            resident.push_back(OwnStatusMegabytes("VmRSS"));
        }
        state.counters["rss_after_1_MB"] = resident.front();
        state.counters["rss_after_10_MB"] = resident[9];
        state.counters["rss_after_50_MB"] = resident.back();
        state.counters["peak_MB"] = OwnStatusMegabytes("VmHWM");
    }
}
BENCHMARK(FiftyMatches)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gabblo
