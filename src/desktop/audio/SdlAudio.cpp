#include "desktop/audio/SdlAudio.h"

#include <SDL.h>

#include "base/Log.h"
#include "desktop/audio/PulseProbe.h"

namespace gabblo {
namespace {

constexpr std::chrono::milliseconds pollInterval{100};
constexpr std::chrono::milliseconds probeInterval{1000};

}  // namespace

void SdlAudio::Subsystem::StartWhenSafe() {
    if (tried || PulseServerIsBare()) return;
    tried = true;
    started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started) Log::Warning("There is no sound: {}", SDL_GetError());
}

SdlAudio::Subsystem::~Subsystem() {
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::SdlAudio() : microphone([this] { Wake(); }), keeper([this] { KeepDevices(); }) {}

SdlAudio::~SdlAudio() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    Wake();
    keeper.join();
}

void SdlAudio::Wake() {
    const std::scoped_lock lock(mutex);
    woken = true;
    changed.notify_one();
}

void SdlAudio::KeepDevices() {
    while (subsystem.started || !subsystem.tried) {
        subsystem.StartWhenSafe();
        if (subsystem.started) {
            microphone.Maintain();
            speaker.Maintain();
        }

        std::unique_lock lock(mutex);
        changed.wait_for(lock, subsystem.started ? pollInterval : probeInterval,
                         [this] { return std::exchange(woken, false); });
        if (stopping) break;
    }
    // SDL does this itself only for the threads that it starts.
    SDL_TLSCleanup();
}

}  // namespace gabblo
