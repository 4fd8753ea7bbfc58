#include <benchmark/benchmark.h>
#include <fmt/core.h>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);  // answers --help, and takes out the options that it knows
    if (argc > 1) {
        fmt::print(stderr, "gabblo-bench: unknown option {}; see --help\n", argv[1]);
        return 1;
    }
    const bool ranAny = benchmark::RunSpecifiedBenchmarks() > 0;
    benchmark::Shutdown();
    return ranAny ? 0 : 1;
}
