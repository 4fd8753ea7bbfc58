#pragma once

#include <memory>
#include <string>

#include "base/AudioClip.h"
#include "engine/Service.h"
#include "engine/platform/AudioDevices.h"

namespace gabblo {

/// Records into one clip at a time.
class Microphone : public Service<Microphone> {
public:
    struct Capture {
        std::string device;
        int seconds = 1;
        int rate = 22050;
        bool loop = false;  ///< goes on from the clip's start, instead of ending when it is full
    };

    explicit Microphone(AudioInput& input) : input(input) {}
    ~Microphone() { End(); }

    /// For the permission and the list of devices.
    static AudioInput& Hardware() { return Get().input; }

    /// Ends any other capture. Null when the device will not start. Unlike every other clip, this one changes: it is
    /// silent at first and is written, at the start of each frame, until the capture ends.
    static AudioClipPtr Start(const Capture& capture);
    static void End();

    /// False once the capture has been ended, is full, or has lost its device.
    static bool IsRecording();

    /// The frame of the clip that is written next.
    static int Position() { return Get().position; }

    void Step();

private:
    AudioInput& input;
    std::shared_ptr<AudioClip> clip;  // null between captures
    int position = 0;
    bool loop = false;
};

}  // namespace gabblo
