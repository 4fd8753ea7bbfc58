/*
 * Turns a power spectrum into an all-pole filter and runs samples through it in place. Shape tilts
 * the spectrum, takes its autocorrelation and solves that for the coefficients Filter uses until
 * the next Shape. The state in `backward` outlives a Shape, so sound carries on across the change.
 * Before the first Shape, Filter puts out silence.
 */
#include "soundgen/vocal/VocalTract.h"

#include <cmath>

namespace gabblo::SoundGen {

VocalTract::VocalTract(float brightness) {
    for (int bin = 0; bin < SpectrumBins; ++bin) {
        const float ratio = BinHertz(bin) / 700;
        // This scales power, not amplitude: at brightness 6 the factor is 2 at 700 Hz, about 3 dB,
        // and far above that it grows fourfold an octave, about 6 dB.
        tilt[bin] = std::pow(1 + ratio * ratio, brightness / 6);
    }
}

// Levinson's recursion.
void VocalTract::Shape(const Spectrum& spectrum) {
    const std::array<double, Order + 1> correlation = Autocorrelation(spectrum);
    std::array<double, Order + 1> predictor{1};
    double error = correlation[0] * (1 + 1e-6);  // a floor at -60 dB spares poles for what can be heard
    for (int order = 1; order <= Order; ++order) {
        double sum = 0;
        for (int i = 0; i < order; ++i) sum += predictor[i] * correlation[order - i];
        const double k = -sum / error;
        // Works in place from both ends, so a pair is read before either is written; at an even
        // order the middle one pairs with itself.
        for (int i = 0; i <= order / 2; ++i) {
            const double low = predictor[i], high = predictor[order - i];
            predictor[i] = low + k * high;
            predictor[order - i] = high + k * low;
        }
        error *= 1 - k * k;
        reflection[order - 1] = static_cast<float>(k);
        transmission[order - 1] = static_cast<float>(std::sqrt(1 - k * k));
    }
}

// Each junction is a rotation, which can neither add energy nor click when it turns.
void VocalTract::Filter(std::span<float> samples) {
    for (float& sample : samples) {
        float forward = sample + DenormalGuard;
        // Runs downwards so that backward[i] still holds the previous sample's value when it is
        // read.
        for (int i = Order - 1; i >= 0; --i) {
            backward[i + 1] = reflection[i] * forward + transmission[i] * backward[i];
            forward = transmission[i] * forward - reflection[i] * backward[i];
        }
        sample = backward[0] = forward;
    }
}

std::array<double, VocalTract::Order + 1> VocalTract::Autocorrelation(const Spectrum& spectrum) const {
    static const auto cosines = [] {
        std::array<std::array<double, Order + 1>, SpectrumBins> table;
        for (int bin = 0; bin < SpectrumBins; ++bin) {
            for (int lag = 0; lag <= Order; ++lag) {
                table[bin][lag] = std::cos(std::numbers::pi * (bin + 0.5) * lag / SpectrumBins);
            }
        }
        return table;
    }();

    // Left unnormalised: k is a ratio, so a common factor cancels.
    std::array<double, Order + 1> correlation{};
    for (int bin = 0; bin < SpectrumBins; ++bin) {
        const double power = spectrum[bin] * tilt[bin];
        for (int lag = 0; lag <= Order; ++lag) correlation[lag] += power * cosines[bin][lag];
    }
    return correlation;
}

}  // namespace gabblo::SoundGen
