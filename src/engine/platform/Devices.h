#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/platform/InputEvent.h"

// Everything the engine needs of the machine. A host implements these; they are called on the main thread.
namespace gabblo {

class Clock {
public:
    virtual ~Clock() = default;

    /// Since start-up, never going back. Callable from any thread.
    virtual double Seconds() const = 0;
    virtual std::chrono::system_clock::time_point WallTime() const = 0;
};

class Input {
public:
    virtual ~Input() = default;

    /// What happened since the last call, in order.
    virtual std::vector<InputEvent> Poll() = 0;
};

class Display {
public:
    virtual ~Display() = default;

    /// In pixels, at least 1 by 1.
    virtual Vec2 Size() const = 0;
    virtual Rect SafeArea() const { return {{}, Size()}; }
    virtual float Dpi() const = 0;

    /// Called once the frame is laid out.
    virtual void Draw() = 0;
};

struct DeviceInfo {
    std::string graphicsApi, gpuName, gpuVendor, gpuVersion, model;
    int memoryMegabytes = 0;
};

/// The small favours of the operating system.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Vibrate() = 0;
    virtual void KeepScreenAwake() = 0;
    virtual DeviceInfo Describe() const = 0;
};

class Speaker;
class AudioInput;

/// All of them outlive the engine.
struct Devices {
    Clock& clock;
    Input& input;
    Display& display;
    Platform& platform;
    Speaker& speaker;
    AudioInput& microphone;
};

}  // namespace gabblo
