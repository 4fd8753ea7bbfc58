#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "ChildProcess.h"
#include "support/TempDirectory.h"

namespace gabblo {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

/// The real `gabblo` in a window on $DISPLAY, with data of its own as on a first start.
class Game {
public:
    Game() : process("gabblo", {.arguments = {"--data-dir", data.Path().string()}}) {
        const std::optional<ChildProcess::Line> line = process.WaitForLine(firstFrame, 60s);
        if (!line) throw std::runtime_error("the game showed no frame");
        // The game stamps the line itself, so that neither the pipe nor our reading it counts.
        const std::string_view text = line->text;
        const std::size_t stamp = text.rfind(clockLabel);
        if (stamp == std::string_view::npos) throw std::runtime_error("the first frame's line has no time");
        const double presented = std::stod(std::string(text.substr(stamp + std::size(clockLabel) - 1)));
        launchSeconds = presented - Seconds(process.Started().time_since_epoch()).count();
    }

    /// Percent of one core over `span`.
    double CpuPercent(Seconds span) {
        const double before = process.CpuSeconds();
        std::this_thread::sleep_for(span);
        if (!process.Running()) throw std::runtime_error("the game ended");
        return 100 * (process.CpuSeconds() - before) / span.count();
    }

    /// As far as a window can be minimised without a window manager: it is unmapped, as a window manager does when it
    /// iconifies, and SDL reports it minimised.
    void Minimise() const {
        // Chained after its search, xdotool's unmap does nothing, so the window's id is asked for first.
        const std::string search =
            fmt::format("xdotool search --sync --onlyvisible --pid {} 2>/dev/null", process.Pid());
        const std::unique_ptr<FILE, decltype(&pclose)> found(popen(search.c_str(), "r"), pclose);
        char window[64] = {};
        if (!found || !std::fgets(window, sizeof window, found.get())) throw std::runtime_error("no window was found");
        const std::string unmap = fmt::format("xdotool windowunmap {}", std::stoul(window));
        if (std::system(unmap.c_str()) != 0) throw std::runtime_error("xdotool could not unmap the window");
    }

    TempDirectory data;
    ChildProcess process;
    double launchSeconds = 0;

private:
    static constexpr char firstFrame[] = "First frame presented";
    static constexpr char clockLabel[] = "monotonic clock ";
};

/// Runs `measure` for each iteration, and turns what it raises into the benchmark's error.
template <class Measure>
void Measure(benchmark::State& state, Measure measure) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return state.SkipWithError("needs $DISPLAY, such as an Xvfb server's");
    try {
        for (auto _ : state) measure();
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

/// From starting the program to its first frame on screen.
void GameLaunch(benchmark::State& state) {
    Measure(state, [&] { state.SetIterationTime(Game().launchSeconds); });
}
BENCHMARK(GameLaunch)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The home screen after its first seconds, when the boot's loads and the first ads have settled.
void GameMemory(benchmark::State& state) {
    Measure(state, [&] {
        Game game;
        std::this_thread::sleep_for(15s);
        if (!game.process.Running()) throw std::runtime_error("the game ended");
        state.counters["rss_MB"] = game.process.StatusMegabytes("VmRSS");
        state.counters["peak_MB"] = game.process.StatusMegabytes("VmHWM");
    });
}
BENCHMARK(GameMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// CPU of the home screen in a window, and then minimised.
void GameMinimised(benchmark::State& state) {
    Measure(state, [&] {
        Game game;
        std::this_thread::sleep_for(5s);
        state.counters["shown_cpu_pct"] = game.CpuPercent(5s);
        game.Minimise();
        std::this_thread::sleep_for(2s);
        state.counters["minimised_cpu_pct"] = game.CpuPercent(10s);
    });
}
BENCHMARK(GameMinimised)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace gabblo
