#pragma once

#include <algorithm>
#include <limits>
#include <span>

#include "base/Levels.h"
#include "base/Numbers.h"

namespace gabblo {

/// Maps loudness to 0..1, and remembers the range of what was not silent.
struct LevelMeter {
    float floorDb;
    float ceilingDb;
    float measuredMinDb = std::numeric_limits<float>::max();
    float measuredMaxDb = std::numeric_limits<float>::lowest();

    /// `window` holds whole frames of `channels` interleaved samples; the first `skipFrames` of them are left out.
    float ComputeLevel01(std::span<const float> window, int channels, std::size_t skipFrames = 0) {
        const std::size_t width = static_cast<std::size_t>(std::max(channels, 1));
        const float rms = Rms(window.subspan(std::min(skipFrames * width, window.size() / width * width)));
        if (rms <= 1e-6f) return 0;

        const float db = AmplitudeToDb(rms);
        measuredMinDb = std::min(measuredMinDb, db);
        measuredMaxDb = std::max(measuredMaxDb, db);
        return InverseLerp(floorDb, ceilingDb, db);
    }

    bool HasMeasured() const { return measuredMinDb <= measuredMaxDb; }
};

}  // namespace gabblo
