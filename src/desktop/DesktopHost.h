#pragma once

#include <chrono>

#include "desktop/GlWindow.h"
#include "desktop/audio/SdlAudio.h"
#include "engine/platform/Devices.h"
#include "engine/render/Renderer.h"

namespace gabblo {

class Engine;

/// The game's window, and the machine as the engine sees it. Create it before the engine, on the main thread.
class DesktopHost : Clock, Input, Display, Platform {
public:
    /// Raises one line for the player when there is no display or no OpenGL ES 3.
    explicit DesktopHost(Pixels windowSize = {1280, 720});

    Devices GetDevices() { return {*this, *this, *this, *this, audio.Out(), audio.In()}; }

    /// Steps the engine at its target rate until the window is closed, or SIGINT or SIGTERM arrives.
    void Run(Engine& engine);

private:
    double Seconds() const override;
    std::chrono::system_clock::time_point WallTime() const override { return std::chrono::system_clock::now(); }

    std::vector<InputEvent> Poll() override;

    Vec2 Size() const override { return size; }
    float Dpi() const override;
    void Draw() override;

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    void Vibrate() override {}
    void KeepScreenAwake() override;
    DeviceInfo Describe() const override;

    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    GlWindow window;
    Renderer renderer;
    SdlAudio audio;
    Pixels size;      // holds still during a frame
    Rect typingArea;  // last told to the input method
    bool presentedAny = false;
};

}  // namespace gabblo
