#pragma once

#include <chrono>
#include <mutex>

#include "desktop/audio/SdlAudioStream.h"
#include "engine/platform/AudioDevices.h"

namespace gabblo {

/// The system's default output, whenever there is one.
class SdlSpeaker : public Speaker {
public:
    SdlSpeaker();

    void SetFeed(Feed newFeed) override;

    /// Opens the device, or opens it again. For `SdlAudio`'s thread.
    void Maintain();

    std::uint32_t ReleaseDevice() { return stream.Release(); }

private:
    void Fill(std::span<float> block);

    std::mutex mutex;
    Feed feed;  // under `mutex`
    std::chrono::steady_clock::time_point nextAttempt;
    SdlAudioStream stream;
};

}  // namespace gabblo
