#include "desktop/audio/SdlAudio.h"

#include <array>
#include <future>

#include <SDL.h>

#include "base/Log.h"
#include "desktop/audio/PulseProbe.h"

namespace gabblo {
namespace {

constexpr std::chrono::milliseconds pollInterval{100};
constexpr std::chrono::milliseconds probeInterval{1000};
constexpr std::chrono::milliseconds closingPatience{250};

// What an instance left closing, which must end before SDL's sound is used again.
std::shared_future<void> leftClosing;

}  // namespace

void SdlAudio::Subsystem::StartWhenSafe() {
    if (tried || PulseServerIsBare()) return;
    if (leftClosing.valid()) leftClosing.wait();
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
    CloseDevices();
}

// Closing a device waits for the sound server's next call for sound, which can come two seconds after the device
// opened. Only the end of the program closes them all, so it waits so long and leaves the rest to a thread that the
// exit ends. SDL's sound then stays up, as quitting it would wait for the same devices.
void SdlAudio::CloseDevices() {
    const std::array devices{speaker.ReleaseDevice(), microphone.ReleaseDevice()};
    if (!subsystem.started) return;

    std::packaged_task<void()> close([devices] {
        for (const std::uint32_t device : devices) {
            if (device != 0) SDL_CloseAudioDevice(device);
        }
        SDL_TLSCleanup();
    });
    leftClosing = close.get_future().share();
    std::thread(std::move(close)).detach();
    if (leftClosing.wait_for(closingPatience) == std::future_status::timeout) {
        subsystem.started = false;
        Log::Info("The sound server is slow to let the devices go; the program ends without waiting for it");
    }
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
