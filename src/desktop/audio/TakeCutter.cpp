#include "desktop/audio/TakeCutter.h"

#include <algorithm>

#include "base/Numbers.h"

namespace gabblo {
namespace {

// Enough to include a punctual block, and few enough to follow the drift of the device's clock.
constexpr std::size_t rememberedBlocks = 200;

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
}

void TakeCutter::Push(std::span<const float> block, double now) {
    const double blockOffset = static_cast<double>(streamFrames) / rate;
    streamFrames += std::ssize(block);
    origins.push_back(now - static_cast<double>(streamFrames) / rate);
    if (origins.size() > rememberedBlocks) origins.pop_front();

    const int backlogLimit = longestBacklogSeconds * rate;
    if (awaitedStart) {
        // A block can be late but never early, so the earliest origin is the truest.
        const int framesTooOld = RoundToInt((*awaitedStart - std::ranges::min(origins) - blockOffset) * rate);
        if (framesTooOld >= std::ssize(block)) return;
        block = block.subspan(std::max(0, framesTooOld));
        take.assign(std::clamp(-framesTooOld, 0, backlogLimit), 0);
        awaitedStart.reset();
        cutting = true;
    }
    if (cutting && std::ssize(take) < backlogLimit) take.insert(take.end(), block.begin(), block.end());
}

}  // namespace gabblo
