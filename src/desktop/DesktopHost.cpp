/*
 * Runs the engine on an SDL window and serves as its clock, input, display and platform. `Run`
 * loops over engine steps and waits between them. `Poll` drains SDL's queue, keeps back the
 * window's own keys, translates the rest into input events and then refreshes `size`. `Draw` and
 * `Dpi` use that stored size, so a resize takes effect for both at the next `Poll`.
 */
#include "desktop/DesktopHost.h"

#include <optional>
#include <thread>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UiInput.h"

namespace gabblo {
namespace {

using SteadyClock = std::chrono::steady_clock;

// An upper bound, as an event ends the wait sooner. With no events, a paused game still loops
// about four times a second and so keeps asking `calledForward`.
constexpr int pausedWaitMilliseconds = 250;

// Ctrl+V, Shift+Insert and the paste key all become `Paste`. A plain V gives no key here; what it
// types arrives as `SDL_TEXTINPUT`.
std::optional<Key> KeyOf(const SDL_Keysym& key) {
    const auto when = [](bool holds, Key result) { return holds ? std::optional(result) : std::nullopt; };
    switch (key.sym) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_PASTE: return Key::Paste;
        case SDLK_v: return when(key.mod & KMOD_CTRL, Key::Paste);
        case SDLK_INSERT: return when(key.mod & KMOD_SHIFT, Key::Paste);
        default: return std::nullopt;
    }
}

// A minimised window can come back restored or maximised, so each of these ends the pause. Losing
// focus alone does not pause.
std::optional<InputEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: return input::PauseChanged{true};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return input::PauseChanged{false};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return input::FocusChanged{true};
        case SDL_WINDOWEVENT_FOCUS_LOST: return input::FocusChanged{false};
        default: return std::nullopt;
    }
}

std::optional<InputEvent> Translate(const SDL_MouseButtonEvent& event, const GlWindow& window) {
    if (event.button != SDL_BUTTON_LEFT && event.button != SDL_BUTTON_RIGHT) return std::nullopt;
    return input::PointerChanged{
        .position = window.ToPixels({event.x, event.y}),
        .down = event.state == SDL_PRESSED,
        .button = event.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary};
}

std::optional<InputEvent> Translate(const SDL_Event& event, const GlWindow& window) {
    switch (event.type) {
        case SDL_QUIT: return input::QuitRequested{};
        case SDL_WINDOWEVENT: return Translate(event.window);
        // SDL reports window points with y down; `ToPixels` turns them into drawable pixels with y
        // up.
        case SDL_MOUSEMOTION: return input::PointerMoved{window.ToPixels({event.motion.x, event.motion.y})};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return Translate(event.button, window);
        case SDL_MOUSEWHEEL: return input::WheelTurned{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_TEXTINPUT: return input::TextTyped{event.text.text};
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key.keysym)) return input::KeyPressed{*key};
            return std::nullopt;
        default: return std::nullopt;
    }
}

/// An input method or an on-screen keyboard should come up only while something takes text, and beside it.
void FollowKeyboardFocus(const GlWindow& window, Rect& told) {
    // Runs after each step, so text input is switched only when the wanted state differs from
    // SDL's, and the area is sent only when the rectangle has changed.
    const Component* focus = UiInput::Focus();
    const bool wanted = focus != nullptr;
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    if (!focus || focus->Owner().WorldRect() == told) return;

    told = focus->Owner().WorldRect();
    // World y points up and window y down, so the top left corner pairs the smallest x with the
    // largest y.
    const Vec2 topLeft = window.ToPoints({told.min.x, told.max.y});
    const Vec2 bottomRight = window.ToPoints({told.max.x, told.min.y});
    SDL_Rect area{RoundToInt(topLeft.x), RoundToInt(topLeft.y), RoundToInt(bottomRight.x - topLeft.x),
                  RoundToInt(bottomRight.y - topLeft.y)};
    SDL_SetTextInputRect(&area);
}

// `glGetString` gives null without a current context, and a string cannot be built from null. Call
// this only once the window has made its context.
std::string GlString(GLenum name) {
    return reinterpret_cast<const char*>(glGetString(name));
}

WindowPlacement Placement(const DesktopHost::Options& options, const std::filesystem::path& file) {
    WindowPlacement placement = WindowPlacement::Load(file, {.size = options.windowSize});
    // The option can turn fullscreen on, but leaving it off does not cancel a saved fullscreen.
    placement.fullscreen |= options.fullscreen;
    return placement;
}

}  // namespace

// `placementFile` is declared before `window`, so it is ready when the window's initialiser reads
// it.
DesktopHost::DesktopHost(Options options)
    : placementFile(options.dataDirectory.empty() ? std::filesystem::path() : options.dataDirectory / "window.json"),
      calledForward(std::move(options.calledForward)),
      window(GlWindow::Kind::OnDisplay, Placement(options, placementFile), options.windowSize) {
    window.Show(Files::AssetDirectory() / "icon.png");
    // Gives `Draw` and `Dpi` a valid size even before the first `Poll`.
    size = window.Size();
}

void DesktopHost::Run(Engine& engine) {
    SteadyClock::time_point due = SteadyClock::now();
    for (engine.Step(); !engine.QuitRequested(); engine.Step()) {
        FollowKeyboardFocus(window, typingArea);
        if (calledForward && calledForward()) window.Raise();
        if (engine.IsPaused()) {
            // Passing null leaves the event in the queue, where the next `Poll` finds it.
            SDL_WaitEventTimeout(nullptr, pausedWaitMilliseconds);
        } else if (const int rate = Engine::TargetFrameRate(); rate > 0) {
            // A late frame is not made up for.
            due = std::max(due + SteadyClock::duration(std::chrono::seconds(1)) / rate, SteadyClock::now());
            // At 50 frames a second the interval is 20 ms: a step of 5 ms sleeps for 15, while one
            // of 30 ms moves `due` to now and does not sleep.
            std::this_thread::sleep_until(due);
        }
    }
    if (!placementFile.empty()) window.Placement().Save(placementFile);
}

// Counted from the host's construction on a steady clock, so changes to the system time do not
// disturb it.
double DesktopHost::Seconds() const {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

std::vector<InputEvent> DesktopHost::Poll() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_KEYDOWN && TakeWindowKey(event.key)) continue;
        if (std::optional<InputEvent> translated = Translate(event, window)) events.push_back(std::move(*translated));
    }
    // Comes before the size is read, because `Follow` may shrink the window to fit its frame on
    // the display.
    window.Follow();
    size = window.Size();
    return events;
}

bool DesktopHost::TakeWindowKey(const SDL_KeyboardEvent& key) {
    const bool toggles =
        key.keysym.sym == SDLK_F11 ||
        ((key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT));
    // Held down, the key would switch back and forth.
    if (toggles && !key.repeat) window.ToggleFullscreen();
    // True for repeats as well, so that a held Alt+Enter does not reach the game as Enter.
    return toggles;
}

float DesktopHost::Dpi() const {
    return Screen::HandheldDpi(size);
}

void DesktopHost::Draw() {
    renderer.DrawFrame(size);
    window.Present();
    if (!std::exchange(presentedAny, true)) {
        // The monotonic time lets a program that started us tell how long the launch took.
        const SteadyClock::time_point now = SteadyClock::now();
        Log::Info("First frame presented {:.3f} s after the window was asked for (monotonic clock {:.6f} s)",
                  std::chrono::duration<double>(now - start).count(),
                  std::chrono::duration<double>(now.time_since_epoch()).count());
    }
}

std::string DesktopHost::Clipboard() const {
    // SDL hands over a buffer that must be freed with `SDL_free`, which the pointer does once the
    // text is copied into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopHost::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void DesktopHost::OpenUrl(const std::string& url) {
    // The desktop's opener would just as well run a local file.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Not a link that can be opened: {}", url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

void DesktopHost::KeepScreenAwake() {
    // Overrides the hint set in `GlWindow`, which lets the screensaver run by default.
    SDL_DisableScreenSaver();
}

DeviceInfo DesktopHost::Describe() const {
    return {.graphicsApi = "OpenGLES3",
            .gpuName = GlString(GL_RENDERER),
            .gpuVendor = GlString(GL_VENDOR),
            .gpuVersion = GlString(GL_VERSION),
            .model = fmt::format("{} desktop", SDL_GetPlatform()),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

}  // namespace gabblo
