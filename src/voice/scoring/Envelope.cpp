/*
 * Describes the timbre of a clip as the mean log strength of its frequency bands.
 * `AverageEnvelope` picks active frames spread over the clip, and each goes through a Hann window,
 * an FFT and a sum per band. The window weights and the FFT factors are computed once, on first
 * use, and shared from then on; C++ makes that initialisation thread-safe.
 */
#include "voice/scoring/Envelope.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace gabblo::VoiceScorer {
namespace {

// The FFT halves its input repeatedly and so needs a power of two: a window of 1000 would be
// rounded up to 1024.
constexpr int FftSize = std::bit_ceil(unsigned{WindowSize});
constexpr float TwoPi = 6.2831855f;

using Buffer = std::array<float, FftSize>;

struct Spectrum {
    Buffer real{};
    Buffer imaginary{};
};

const Buffer& HannWindow() {
    static const Buffer weights = [] {
        Buffer values;
        for (int j = 0; j < FftSize; ++j) values[j] = 0.5f - 0.5f * std::cos(TwoPi * j / (FftSize - 1));
        return values;
    }();
    return weights;
}

// The factors of the stage that joins halves of length n start at index n.
const Spectrum& Twiddles() {
    static const Spectrum twiddles = [] {
        Spectrum table;
        // The stage with `half` = 4 fills indices 4 to 7, so the stages together fill 1 to
        // `FftSize` - 1 without overlap.
        for (int half = 1; half < FftSize; half *= 2) {
            const float angle = -TwoPi / static_cast<float>(2 * half);
            const float stepReal = std::cos(angle), stepImaginary = std::sin(angle);
            table.real[half] = 1;
            for (int i = half; i + 1 < 2 * half; ++i) {
                table.real[i + 1] = table.real[i] * stepReal - table.imaginary[i] * stepImaginary;
                table.imaginary[i + 1] = table.real[i] * stepImaginary + table.imaginary[i] * stepReal;
            }
        }
        return table;
    }();
    return twiddles;
}

Buffer FillWindow(std::span<const float> mono, std::size_t start) {
    const Buffer& weights = HannWindow();
    Buffer window{};
    // Near the end of the clip the rest of the window stays zero.
    for (std::size_t j = 0; j < FftSize && start + j < mono.size(); ++j) window[j] = mono[start + j] * weights[j];
    return window;
}

Spectrum Fft(const Buffer& signal) {
    Spectrum spectrum;
    auto& [real, imaginary] = spectrum;
    // Samples go in at bit-reversed positions, so that the stages below can work in place and
    // leave the bins in order. For a size of 8, index 1 (001) goes to 4 (100); the shift drops the
    // unused low bits of the 32-bit reversal.
    for (unsigned i = 0; i < FftSize; ++i)
        real[__builtin_bitreverse32(i) >> std::countl_zero(FftSize - 1u)] = signal[i];

    const Spectrum& twiddles = Twiddles();
    for (int half = 1; half < FftSize; half *= 2) {
        for (int block = 0; block < FftSize; block += 2 * half) {
            for (int k = 0; k < half; ++k) {
                const int even = block + k, odd = even + half;
                const float cosine = twiddles.real[half + k], sine = twiddles.imaginary[half + k];
                const float turnedReal = real[odd] * cosine - imaginary[odd] * sine;
                const float turnedImaginary = real[odd] * sine + imaginary[odd] * cosine;
                // The odd half is written first, because it needs the even values before they are
                // changed.
                real[odd] = real[even] - turnedReal;
                imaginary[odd] = imaginary[even] - turnedImaginary;
                real[even] += turnedReal;
                imaginary[even] += turnedImaginary;
            }
        }
    }
    return spectrum;
}

void AccumulateBands(const Spectrum& spectrum, int rate, Envelope& bands) {
    const float ratio = std::pow(TimbreMaxHz / TimbreMinHz, 1.0f / TimbreBandCount);
    const float binHz = static_cast<float>(rate) / FftSize;
    for (int band = 0; band < TimbreBandCount; ++band) {
        const float lowHz = TimbreMinHz * std::pow(ratio, static_cast<float>(band));
        // Bin 0, the constant offset, is left out, and so are the bins from half the sample rate
        // up.
        const int first = std::max(1, static_cast<int>(std::ceil(lowHz / binHz)));
        const int last = std::min(FftSize / 2 - 1, static_cast<int>(std::floor(ratio * lowHz / binHz)));
        float sum = 0;
        for (int bin = first; bin <= last; ++bin) {
            const float real = spectrum.real[bin], imaginary = spectrum.imaginary[bin];
            sum += std::sqrt(real * real + imaginary * imaginary);
        }
        // The small term keeps the logarithm finite for a band without energy or without bins,
        // which then gets about -13.8.
        bands[band] += std::log(sum + 1e-6f);
    }
}

}  // namespace

Envelope AverageEnvelope(const ClipAnalysis& analysis) {
    // The stride is rounded down, so the limit is approximate: 250 active frames against a maximum
    // of 100 give a stride of 2 and 125 frames.
    const int stride = std::max(1, analysis.activeCount / MaxTimbreFrames);
    Envelope bands{};
    int seen = 0, taken = 0;
    for (std::size_t frame = 0; frame < analysis.active.size(); ++frame) {
        // `seen` advances on active frames only, and the first of them is always taken.
        if (!analysis.active[frame] || seen++ % stride != 0) continue;
        AccumulateBands(Fft(FillWindow(analysis.mono, frame * analysis.hop)), analysis.rate, bands);
        ++taken;
    }
    // The clip needs an active frame, or this is 0 / 0 and the bands become NaN; `Score` turns
    // away a sample without one.
    for (float& band : bands) band /= static_cast<float>(taken);
    return bands;
}

}  // namespace gabblo::VoiceScorer
