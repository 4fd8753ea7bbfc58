#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "desktop/GlWindow.h"
#include "desktop/audio/SdlAudio.h"
#include "engine/platform/Devices.h"
#include "engine/render/Renderer.h"

struct SDL_KeyboardEvent;

namespace gabblo {

class Engine;

/// The game's window, and the machine as the engine sees it. Create it before the engine, on the main thread.
class DesktopHost : Clock, Input, Display, Platform {
public:
    struct Options {
        /// Where the window's size, place and fullscreen choice are kept from one start to the next; none keeps them
        /// nowhere.
        std::filesystem::path dataDirectory;
        bool fullscreen = false;              ///< whatever the last start chose
        Pixels windowSize{1280, 720};         ///< of the first start
        std::function<bool()> calledForward;  ///< asked each frame; true brings the window to the front
    };

    /// Raises one line for the player when there is no display or no OpenGL ES 3.
    explicit DesktopHost(Options options);
    DesktopHost() : DesktopHost(Options{}) {}

    Devices GetDevices() { return {*this, *this, *this, *this, audio.Out(), audio.In()}; }

    /// Steps the engine at its target rate until the window is closed, or SIGINT or SIGTERM arrives. Then keeps the
    /// window's size, place and fullscreen choice.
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

    /// What the window's keys do, F11 and Alt+Enter, before the game hears any.
    bool TakeWindowKey(const SDL_KeyboardEvent& key);

    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::filesystem::path placementFile;
    std::function<bool()> calledForward;
    GlWindow window;
    Renderer renderer;
    SdlAudio audio;
    Pixels size;      // holds still during a frame
    Rect typingArea;  // last told to the input method
    bool presentedAny = false;
};

}  // namespace gabblo
