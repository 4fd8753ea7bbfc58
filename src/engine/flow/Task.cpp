#include "engine/flow/Task.h"

#include "engine/flow/Time.h"

namespace gabblo {
namespace {

// Frame times are summed in floats, so a wait of exactly n frames must not come out as n + 1.
constexpr double tolerance = 1e-5;

Wait WaitOn(double (*clock)(), float seconds) {
    const auto isOver = [clock, end = clock() + seconds - tolerance, frame = Time::Frame()] {
        return Time::Frame() > frame && clock() >= end;
    };
    return {.isOver = isOver};
}

}  // namespace

Wait Until(std::function<bool()> condition) {
    return {.isOver = std::move(condition)};
}

Wait NextFrame() {
    return Until([frame = Time::Frame()] { return Time::Frame() > frame; });
}

Wait EndOfFrame() {
    return {.isOver = [] { return true; }, .phase = TaskPhase::EndOfFrame, .mayEndAtOnce = false};
}

Wait Seconds(float seconds) {
    return WaitOn(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return WaitOn(Time::Unscaled, seconds);
}

bool Routine::IsRunning() const {
    const auto running = task.lock();
    return running && running->IsRunning();
}

void Routine::Stop() {
    if (const auto running = task.lock()) *running = {};
}

}  // namespace gabblo
