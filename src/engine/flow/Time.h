#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Service.h"

namespace gabblo {

class Clock;

/// In seconds. All but `Real` and `WallClock` hold still during a frame.
class Time : public Service<Time> {
public:
    explicit Time(const Clock& clock);

    /// Game time: slowed by the time scale, and never jumping far after a hitch or a pause.
    static double Now() { return Get().now; }
    static float Delta() { return Get().delta; }

    static double Unscaled() { return Get().unscaled; }
    static float UnscaledDelta() { return Get().unscaledDelta; }

    /// The device's clock since start-up, read at the call. Callable from any thread.
    static double Real();
    static std::chrono::system_clock::time_point WallClock();

    static float Scale() { return Get().scale; }
    static void SetScale(float scale);

    static std::int64_t Frame() { return Get().frame; }

    void BeginFrame(bool gameRuns);

private:
    const Clock& clock;
    double now = 0;
    double unscaled;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

}  // namespace gabblo
