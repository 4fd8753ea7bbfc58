#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "desktop/audio/SdlMicrophone.h"
#include "desktop/audio/SdlSpeaker.h"

namespace gabblo {

/// The machine's sound. Devices are found, opened and closed on a thread of its own, so no frame ever waits for one.
/// Without a sound system the speaker is silent and there is no microphone.
class SdlAudio {
public:
    SdlAudio();
    ~SdlAudio();

    Speaker& Out() { return speaker; }
    AudioInput& In() { return microphone; }

private:
    struct Subsystem {
        Subsystem() { StartWhenSafe(); }
        ~Subsystem();

        void StartWhenSafe();

        bool tried = false;
        bool started = false;
    };

    void Wake();
    void KeepDevices();
    void CloseDevices();

    Subsystem subsystem;
    SdlSpeaker speaker;
    SdlMicrophone microphone;

    std::mutex mutex;  // over the two flags
    std::condition_variable changed;
    bool woken = false;
    bool stopping = false;
    std::thread keeper;
};

}  // namespace gabblo
