/*
 * Reads the clock once per frame and derives the unscaled and the game time from that reading.
 */
#include "engine/flow/Time.h"

#include "engine/platform/Devices.h"

namespace gabblo {
namespace {

constexpr float longestGameStep = 0.25f;

}  // namespace

// Starting from the current reading keeps the time before construction out of the first delta.
Time::Time(const Clock& clock) : clock(clock), unscaled(clock.Seconds()) {}

double Time::Real() {
    return Get().clock.Seconds();
}

std::chrono::system_clock::time_point Time::WallClock() {
    return Get().clock.WallTime();
}

void Time::SetScale(float scale) {
    Get().scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(bool gameRuns) {
    const double reading = clock.Seconds();
    unscaledDelta = static_cast<float>(reading - unscaled);
    unscaled = reading;
    // A hitch of 2 s at scale 0.5 advances game time by 0.125 s, while the unscaled delta stays 2.
    delta = gameRuns ? std::min(unscaledDelta, longestGameStep) * scale : 0;
    now += delta;
    ++frame;
}

}  // namespace gabblo
