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

// Neighbouring lags are summed side by side. Each sum keeps its order, so the results are those of the plain loop on
// any processor. Twelve vectors of four are as many as stay in the registers of the oldest 64-bit one.
using FourLags = float __attribute__((vector_size(4 * sizeof(float))));
constexpr int Vectors = 12;
constexpr int LagsAtOnce = 4 * Vectors;

// Writes the sums of x[j] * x[j + lag] for `LagsAtOnce` lags. `x` holds `count` samples and then as many zeros as
// there are lags, which add nothing to the sums that end sooner.
void SumProducts(const float* x, int count, int firstLag, float* products) {
    FourLags sums[Vectors]{};
    for (int j = 0; j < count - firstLag; ++j) {
#pragma unroll
        for (int i = 0; i < Vectors; ++i) {
            FourLags later;
            std::memcpy(&later, x + j + firstLag + 4 * i, sizeof later);
            sums[i] += x[j] * later;
        }
    }
    std::memcpy(products, sums, sizeof sums);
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
