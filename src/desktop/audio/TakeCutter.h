#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace gabblo {

/// Cuts a take out of a running stream so that it begins at the moment it was asked for, however late or bunched the
/// stream's blocks arrive. Times are seconds on any one clock.
class TakeCutter {
public:
    /// A block arrives a little after it was spoken at the very best, and this much is allowed for that.
    static constexpr double deviceLatency = 0.01;

    explicit TakeCutter(int rate) : rate(rate) {}

    /// If the stream only begins later, the take opens with silence for the time between.
    void Begin(double now);
    void End();

    /// The blocks that follow are from a newly opened stream.
    void ForgetStream();
    void Push(std::span<const float> block, double now);

    /// What was added to the take since the last call.
    std::vector<float> Drain() { return cutting ? std::exchange(take, {}) : std::vector<float>(); }

private:
    void AlignStart();

    int rate;
    std::int64_t streamFrames = 0;
    std::deque<double> origins;  // when the stream began, going by the arrival of each of the latest blocks
    double settledAt = 0;
    std::optional<double> awaitedStart;
    bool cutting = false;
    std::vector<float> take;
};

}  // namespace gabblo
