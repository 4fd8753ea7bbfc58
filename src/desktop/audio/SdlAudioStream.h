#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace gabblo {

/// One SDL sound device, used as one channel of floats. Opening and closing wait for the hardware, and SDL wants all
/// of it done by one thread at a time.
class SdlAudioStream {
public:
    enum class Direction { Output, Input };

    struct Format {
        Direction direction;
        int rate;
        int blockFrames;
    };

    /// Called on SDL's thread, to fill or to take a block.
    using OnBlock = std::function<void(std::span<float>)>;

    static std::vector<std::string> DeviceNames(Direction direction);

    SdlAudioStream(Format format, OnBlock onBlock) : format(format), onBlock(std::move(onBlock)) {}
    SdlAudioStream(const SdlAudioStream&) = delete;
    ~SdlAudioStream() { Close(); }

    /// An empty name is the system's default, which the sound server follows when it changes. A failure is logged,
    /// unless the last attempt failed too.
    bool Open(const std::string& deviceName);
    void Close();

    /// Stops the callbacks and forgets the device, whose id is for the caller to close. 0 when none was open.
    std::uint32_t Release();

    bool IsOpen() const { return id != 0; }

    /// Open, but its device has gone.
    bool IsLost() const;

private:
    Format format;
    OnBlock onBlock;
    std::uint32_t id = 0;
    bool failing = false;
};

}  // namespace gabblo
