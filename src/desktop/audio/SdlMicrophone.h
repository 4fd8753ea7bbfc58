#pragma once

#include <chrono>
#include <mutex>
#include <optional>

#include "base/Action.h"
#include "desktop/audio/SdlAudioStream.h"
#include "desktop/audio/StreamResampler.h"
#include "desktop/audio/TakeCutter.h"
#include "engine/platform/AudioDevices.h"

namespace gabblo {

/// The game only says what it wants, and `Maintain` has the device follow. The device is open during a take and on
/// standby, when what it hears is thrown away. The desktop asks for no permission.
class SdlMicrophone : public AudioInput {
public:
    /// Listed first whenever there is any microphone.
    static constexpr char defaultDevice[] = "System default";

    /// `askToMaintain` should have `Maintain` called soon.
    explicit SdlMicrophone(Action askToMaintain);

    bool HasPermission() const override { return true; }
    void RequestPermission(std::function<void(PermissionAnswer)> onAnswer) override;
    std::vector<std::string> DeviceNames() const override;
    RateRange SupportedRates(const std::string& device) const override;
    void SetStandby(bool value) override;
    bool Start(const std::string& device, int rate) override;
    void Stop() override;
    bool IsRunning() const override;
    std::vector<float> Read() override;

    /// Lists the devices, and opens or closes the stream. For `SdlAudio`'s thread.
    void Maintain();

    std::uint32_t ReleaseDevice() { return stream.Release(); }

private:
    struct Wish {
        std::string device;  // empty when none should be open
        bool forTake = false;
    };

    Wish RefreshDevices();
    void Open(const Wish& wish);
    void EndTake();  // with `mutex` held
    void EndTakeOn(const std::string& device);
    void Capture(std::span<const float> block);

    Action askToMaintain;
    std::optional<StreamResampler> resampler;  // the main thread's

    mutable std::mutex mutex;  // over this group, and never held while SDL is called
    std::vector<std::string> devices;
    bool standby = false;
    std::string takeDevice;  // empty between takes
    std::string openDevice;  // likewise while closed; only `Maintain` writes it
    TakeCutter cutter;

    std::chrono::steady_clock::time_point nextStandbyAttempt;
    SdlAudioStream stream;
};

}  // namespace gabblo
