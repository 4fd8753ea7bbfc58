/*
 * Wraps one SDL device id, where 0 means closed. Opening replaces the previous device and starts
 * the callbacks, which pass SDL's buffer straight to the owner's function on SDL's thread.
 */
#include "desktop/audio/SdlAudioStream.h"

#include <utility>

#include <SDL.h>

#include "base/Log.h"

namespace gabblo {

std::vector<std::string> SdlAudioStream::DeviceNames(Direction direction) {
    const bool input = direction == Direction::Input;
    std::vector<std::string> names;
    for (int i = 0, count = SDL_GetNumAudioDevices(input); i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, input)) names.emplace_back(name);
    }
    return names;
}

bool SdlAudioStream::Open(const std::string& deviceName) {
    Close();
    const SDL_AudioSpec spec{
        .freq = format.rate,
        .format = AUDIO_F32SYS,
        .channels = 1,
        .samples = static_cast<Uint16>(format.blockFrames),
        .callback =
            [](void* self, Uint8* bytes, int size) {
                // SDL counts in bytes and the span in floats: 2048 bytes are 512 frames of the
                // single channel.
                static_cast<SdlAudioStream*>(self)->onBlock({reinterpret_cast<float*>(bytes), size / sizeof(float)});
            },
        .userdata = this,
    };
    const bool input = format.direction == Direction::Input;
    // With no allowed changes, SDL converts whatever the hardware uses, so the callback can rely
    // on the format asked for.
    id = SDL_OpenAudioDevice(deviceName.empty() ? nullptr : deviceName.c_str(), input, &spec, nullptr, 0);

    // Keeps the new outcome and returns the old one, so a row of failures logs once and a success
    // arms the warning again.
    const bool failedBefore = std::exchange(failing, !IsOpen());
    if (IsOpen()) {
        // SDL opens devices paused; no block is asked for before this.
        SDL_PauseAudioDevice(id, 0);
    } else if (!failedBefore) {
        Log::Warning("Cannot open the {}: {}", input ? "microphone" : "sound output", SDL_GetError());
    }
    return IsOpen();
}

void SdlAudioStream::Close() {
    if (IsOpen()) SDL_CloseAudioDevice(std::exchange(id, 0));
}

std::uint32_t SdlAudioStream::Release() {
    // SDL calls back under the lock that pausing takes, so none is under way once this returns.
    if (IsOpen()) SDL_PauseAudioDevice(id, 1);
    return std::exchange(id, 0);
}

bool SdlAudioStream::IsLost() const {
    return IsOpen() && SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED;
}

}  // namespace gabblo
