#include "desktop/audio/TakeCutter.h"

#include <algorithm>

#include "base/Numbers.h"

namespace gabblo {
namespace {

// Enough to include a punctual block, and few enough to follow the drift of the device's clock.
constexpr std::size_t rememberedBlocks = 200;

// A newly opened device may first hand over a burst of what it heard earlier.
constexpr double settlingSeconds = 0.05;

// Nobody drains the take while the game is minimised.
constexpr int longestBacklogSeconds = 30;

}  // namespace

void TakeCutter::Begin(double now) {
    End();
    awaitedStart = now + deviceLatency;
}

void TakeCutter::End() {
    awaitedStart.reset();
    cutting = false;
    take.clear();
}

void TakeCutter::ForgetStream() {
    streamFrames = 0;
    origins.clear();
    if (!cutting) take.clear();
}

void TakeCutter::Push(std::span<const float> block, double now) {
    if (origins.empty()) settledAt = now + settlingSeconds;
    streamFrames += std::ssize(block);
    origins.push_back(now - static_cast<double>(streamFrames) / rate);
    if (origins.size() > rememberedBlocks) origins.pop_front();

    if (!awaitedStart && !cutting) return;
    if (std::ssize(take) < longestBacklogSeconds * rate) take.insert(take.end(), block.begin(), block.end());
    if (awaitedStart && now >= settledAt) AlignStart();
}

void TakeCutter::AlignStart() {
    // A block can be late but never early, so the earliest origin is the truest.
    const double firstFrameTime =
        std::ranges::min(origins) + static_cast<double>(streamFrames - std::ssize(take)) / rate;
    const int framesTooOld = RoundToInt((*awaitedStart - firstFrameTime) * rate);
    if (framesTooOld >= std::ssize(take)) return take.clear();

    take.erase(take.begin(), take.begin() + std::max(0, framesTooOld));
    take.insert(take.begin(), std::clamp(-framesTooOld, 0, longestBacklogSeconds * rate), 0);
    awaitedStart.reset();
    cutting = true;
}

}  // namespace gabblo
