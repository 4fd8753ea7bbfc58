#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

// The machine's sound devices. A host implements these; they are called on the main thread and must never keep it
// waiting for hardware.
namespace gabblo {

/// Plays one channel.
class Speaker {
public:
    static constexpr int rate = 48000;

    /// Fills the block with the samples that come next.
    using Feed = std::function<void(std::span<float>)>;

    virtual ~Speaker() = default;

    /// The feed is called from any one thread at a time, and not at all while there is no output. Once this returns,
    /// the previous feed is no longer in use. An empty one gives silence.
    virtual void SetFeed(Feed feed) = 0;
};

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

/// In hertz; both are 0 when any rate will do.
struct RateRange {
    int min = 0;
    int max = 0;
};

/// Records one channel, from one device at a time.
class AudioInput {
public:
    virtual ~AudioInput() = default;

    virtual bool HasPermission() const = 0;

    /// The answer comes on the main thread, at any later time and possibly more than once.
    virtual void RequestPermission(std::function<void(PermissionAnswer)> onAnswer) = 0;

    /// The system's default comes first.
    virtual std::vector<std::string> DeviceNames() const = 0;
    virtual RateRange SupportedRates(const std::string& /*device*/) const { return {}; }

    /// Says that recordings are expected, so that the default device can be woken ahead of them.
    virtual void SetStandby(bool /*standby*/) {}

    /// The first sample that `Read` gives is of the moment of this call. False when the device will not start.
    virtual bool Start(const std::string& device, int rate) = 0;
    virtual void Stop() = 0;

    /// False once stopped, or when the device has gone.
    virtual bool IsRunning() const = 0;

    /// What was captured since the last call.
    virtual std::vector<float> Read() = 0;
};

}  // namespace gabblo
