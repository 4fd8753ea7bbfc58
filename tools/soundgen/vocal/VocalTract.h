#pragma once

#include <array>
#include <span>

#include "soundgen/vocal/Articulation.h"

namespace gabblo::SoundGen {

/// A tube of short sections that can take on any smooth spectrum: an all-pole lattice filter. It keeps the power of
/// white noise, and stays stable however fast it changes.
class VocalTract {
public:
    /// `brightness` tilts every spectrum, in dB an octave.
    explicit VocalTract(float brightness);

    void Shape(const Spectrum& spectrum);
    void Filter(std::span<float> samples);

private:
    static constexpr int Order = 32;

    std::array<double, Order + 1> Autocorrelation(const Spectrum& spectrum) const;

    Spectrum tilt;
    std::array<float, Order> reflection{};
    std::array<float, Order> transmission{};
    std::array<float, Order + 1> backward{};
};

}  // namespace gabblo::SoundGen
