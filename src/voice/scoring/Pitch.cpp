#include "voice/scoring/Pitch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <vector>

#include "voice/scoring/ScoreTuning.h"

namespace gabblo::VoiceScorer {
namespace {

constexpr float Negligible = 1e-9f;

// Neighbouring lags are summed side by side. Each sum keeps its order and there is no fused multiply-add, so the
// results are those of the plain loop on any processor, whatever the width of its vectors.
constexpr int LagsAtOnce = 48;

// Writes the sums of x[j] * x[j + lag] for `LagsAtOnce` lags. `x` holds `count` samples and then as many zeros as
// there are lags, which add nothing to the sums that end sooner.
template <int Width>
[[gnu::always_inline]] inline void SumProductsOf(const float* x, int count, int firstLag, float* products) {
    using Lags = float __attribute__((ext_vector_type(Width)));
    // Twelve vectors of four, or six of eight, stay in the registers.
    constexpr int vectors = LagsAtOnce / Width;
    Lags sums[vectors]{};
    for (int j = 0; j < count - firstLag; ++j) {
#pragma unroll
        for (int i = 0; i < vectors; ++i) {
            Lags later;
            std::memcpy(&later, x + j + firstLag + Width * i, sizeof later);
            sums[i] += x[j] * later;
        }
    }
    std::memcpy(products, sums, sizeof sums);
}

void SumProductsByFour(const float* x, int count, int firstLag, float* products) {
    SumProductsOf<4>(x, count, firstLag, products);
}

#if defined(__x86_64__)
// Chosen when the processor has it, as the program is built for every 64-bit one.
[[gnu::target("avx2")]] void SumProductsByEight(const float* x, int count, int firstLag, float* products) {
    SumProductsOf<8>(x, count, firstLag, products);
}
#endif

void SumProducts(const float* x, int count, int firstLag, float* products) {
#if defined(__x86_64__)
    static const auto sum = __builtin_cpu_supports("avx2") ? SumProductsByEight : SumProductsByFour;
#else
    constexpr auto sum = SumProductsByFour;
#endif
    sum(x, count, firstLag, products);
}

// Indexed by lag; 0 below `lowLag`.
std::vector<float> Correlate(std::span<const float> frame, int lowLag, int highLag) {
    const int count = static_cast<int>(frame.size());
    const float mean = std::accumulate(frame.begin(), frame.end(), 0.0f) / static_cast<float>(count);
    std::vector<float> centred(count + LagsAtOnce);
    std::vector<float> energyBefore(count + 1);
    float energy = 0;
    for (int j = 0; j < count; ++j) {
        centred[j] = frame[j] - mean;
        energy += centred[j] * centred[j];
        energyBefore[j + 1] = energy;
    }

    std::vector<float> correlation(highLag + LagsAtOnce);
    for (int lag = lowLag; lag <= highLag; lag += LagsAtOnce)
        SumProducts(centred.data(), count, lag, &correlation[lag]);
    correlation.resize(highLag + 1);

    for (int lag = lowLag; lag <= highLag; ++lag) {
        const float scale = std::sqrt(energyBefore[count - lag] * (energy - energyBefore[lag]));
        correlation[lag] = scale > Negligible ? correlation[lag] / scale : 0;
    }
    return correlation;
}

// The top of the parabola through the peak and its neighbours.
float RefineLag(const std::vector<float>& correlation, int lag) {
    const float before = correlation[lag - 1], after = correlation[lag + 1];
    const float curvature = after + (before - 2 * correlation[lag]);
    if (std::abs(curvature) <= Negligible) return static_cast<float>(lag);
    return static_cast<float>(lag) + std::clamp(0.5f * (before - after) / curvature, -0.5f, 0.5f);
}

}  // namespace

float EstimatePitch(std::span<const float> frame, float rate) {
    const int lowLag = std::max(2, static_cast<int>(std::floor(rate / MaxPitchHz)));
    const int highLag = std::min(static_cast<int>(frame.size()) - 1, static_cast<int>(std::ceil(rate / MinPitchHz)));
    if (highLag <= lowLag) return 0;

    const std::vector<float> correlation = Correlate(frame, lowLag, highLag);
    float best = 0;
    for (const float value : correlation) best = std::max(best, value);
    if (best < PitchClarityThreshold) return 0;

    // The first good peak, not the highest: multiples of the period correlate just as well.
    for (int lag = lowLag + 1; lag < highLag; ++lag) {
        const float value = correlation[lag];
        if (value >= best * PitchPeakRatio && value >= correlation[lag - 1] && value >= correlation[lag + 1]) {
            return rate / RefineLag(correlation, lag);
        }
    }
    return 0;
}

}  // namespace gabblo::VoiceScorer
