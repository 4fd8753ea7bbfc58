#pragma once

#include "base/AudioClip.h"
#include "engine/platform/AudioDevices.h"

namespace gabblo {

/// A working microphone in a silent room, until a test says otherwise.
class VirtualMicrophone : public AudioInput {
public:
    /// Asked whenever a take starts for what the player says into it. Null is silence.
    std::function<AudioClipPtr()> player;

    std::vector<std::string> devices{"Test microphone"};
    RateRange rates;
    bool starts = true;
    bool stalled = false;  ///< it runs, but delivers nothing

    bool permitted = true;
    std::vector<PermissionAnswer> answers{PermissionAnswer::Granted};  ///< given to each request, in the next frame

    int takes = 0;
    int permissionRequests = 0;

    /// The player says this in every take.
    void Say(AudioClipPtr clip);
    void Unplug();

    /// Takes the permission away and answers requests with `answer`.
    void Deny(PermissionAnswer answer = PermissionAnswer::Denied);

    void Advance(double seconds);

    bool HasPermission() const override { return permitted; }
    void RequestPermission(std::function<void(PermissionAnswer)> onAnswer) override;
    std::vector<std::string> DeviceNames() const override { return devices; }
    RateRange SupportedRates(const std::string&) const override { return rates; }
    bool Start(const std::string& device, int rate) override;
    void Stop() override { running = false; }
    bool IsRunning() const override { return running; }
    std::vector<float> Read() override;

private:
    std::vector<std::function<void(PermissionAnswer)>> askers;
    std::vector<float> speech;
    int frequency = 0;
    double capturedSeconds = 0;
    std::size_t delivered = 0;
    bool running = false;
};

}  // namespace gabblo
