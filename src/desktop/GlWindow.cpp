#include "desktop/GlWindow.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>
#include <stb_image.h>

#include "base/Log.h"
#include "engine/platform/AppInfo.h"

namespace gabblo {
namespace {

constexpr Pixels smallestWindow{640, 360};

/// Without a display, SDL falls back to a driver that shows nothing.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && *asked);
}

std::vector<SDL_Rect> UsableDisplays() {
    std::vector<SDL_Rect> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) displays.push_back(bounds);
    }
    return displays;
}

/// As large as asked, as far as it fits, and never smaller than the game can be laid out in.
Pixels Fit(Pixels size, const SDL_Rect& display) {
    const float shrink = std::min({1.0f, float(display.w) / size.x, float(display.h) / size.y});
    return glm::max(Pixels(Vec2(size) * shrink), smallestWindow);
}

/// The place nearest to `corner` where all of `size` is on the display, or its top-left corner when nothing is.
Pixels MovedOn(Pixels corner, Pixels size, const SDL_Rect& display) {
    const Pixels first(display.x, display.y);
    return glm::clamp(corner, first, glm::max(first, first + Pixels(display.w, display.h) - size));
}

/// Where it was, when that is still on a display; otherwise centred on the first. A size larger than its display
/// gives way to `firstSize`, which shrinks if that does not fit either: squeezed, it would keep no shape of its own.
WindowPlacement Place(const WindowPlacement& placement, Pixels firstSize) {
    WindowPlacement placed = placement;
    placed.size = glm::max(placement.size, smallestWindow);
    placed.position.reset();
    const std::vector<SDL_Rect> displays = UsableDisplays();
    if (displays.empty()) return placed;

    const SDL_Rect* display = &displays.front();
    if (placement.position) {
        const SDL_Point centre{placement.position->x + placed.size.x / 2, placement.position->y + placed.size.y / 2};
        const auto on =
            std::ranges::find_if(displays, [&](const SDL_Rect& each) { return SDL_PointInRect(&centre, &each); });
        if (on != displays.end()) {
            display = &*on;
            placed.position = placement.position;
        }
    }
    if (placed.size.x > display->w || placed.size.y > display->h) placed.size = glm::max(firstSize, smallestWindow);
    placed.size = Fit(placed.size, *display);
    if (placed.position) placed.position = MovedOn(*placed.position, placed.size, *display);
    return placed;
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY")) {
        // Trying Wayland would only print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // OpenGL ES through EGL, as on every other platform: the desktop's GL library need not be installed.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_APP_NAME, AppInfo::name);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Fields draw only committed text, so an input method shows what is being composed in a window of its own.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
    if (kind == Kind::OnDisplay && FellBackToNoDisplay()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on.");
    }
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Kind kind, const WindowPlacement& placement, Pixels firstSize)
    : video(kind),
      plain(kind == Kind::OnDisplay ? Place(placement, firstSize) : placement),
      window(nullptr, SDL_DestroyWindow),
      context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Pixels position = plain.position.value_or(Pixels(SDL_WINDOWPOS_CENTERED));
    std::uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (placement.maximised) flags |= SDL_WINDOW_MAXIMIZED;
    if (placement.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window.reset(SDL_CreateWindow(AppInfo::name, position.x, position.y, plain.size.x, plain.size.y, flags));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({}).", SDL_GetError()));

    // A late frame tears rather than waits, where the driver can do that.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Pixels GlWindow::Size() const {
    Pixels size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 GlWindow::ToPixels(Vec2 point) const {
    Pixels points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    const Vec2 share = (point + 0.5f) / Vec2(glm::max(points, 1));
    return Vec2(share.x, 1 - share.y) * Vec2(Size());
}

Vec2 GlWindow::ToPoints(Vec2 pixel) const {
    Pixels points;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    const Vec2 share = pixel / Vec2(Size());
    return Vec2(share.x, 1 - share.y) * Vec2(glm::max(points, 1)) - 0.5f;
}

void GlWindow::Show(const std::filesystem::path& icon) {
    Pixels size;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> texels(
        stbi_load(icon.c_str(), &size.x, &size.y, nullptr, 4), stbi_image_free);
    if (SDL_Surface* surface = texels ? SDL_CreateRGBSurfaceWithFormatFrom(texels.get(), size.x, size.y, 32, size.x * 4,
                                                                           SDL_PIXELFORMAT_RGBA32)
                                      : nullptr) {
        SDL_SetWindowIcon(window.get(), surface);
        SDL_FreeSurface(surface);
    } else {
        Log::Warning("The window has no icon: {} cannot be read", icon.string());
    }

    SDL_SetWindowMinimumSize(window.get(), smallestWindow.x, smallestWindow.y);
    SDL_ShowWindow(window.get());
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(window.get());
}

void GlWindow::Raise() {
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(window.get());
    SDL_RaiseWindow(window.get());
}

void GlWindow::ToggleFullscreen() {
    Follow();
    const bool fullscreen = !(SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (SDL_SetWindowFullscreen(window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Cannot switch fullscreen {}: {}", fullscreen ? "on" : "off", SDL_GetError());
}

WindowPlacement GlWindow::Placement() const {
    const std::uint32_t flags = SDL_GetWindowFlags(window.get());
    WindowPlacement now = plain;
    now.fullscreen = flags & SDL_WINDOW_FULLSCREEN_DESKTOP;
    now.maximised = flags & SDL_WINDOW_MAXIMIZED;
    return now;
}

void GlWindow::Follow() {
    if (SDL_GetWindowFlags(window.get()) &
        (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    Borders borders;
    if (SDL_GetWindowBordersSize(window.get(), &borders.top, &borders.left, &borders.bottom, &borders.right) != 0) {
        borders = {};
        framed = true;  // the window system cannot tell
    }
    // The window manager gives the frame's size once the window is on screen, or never when there is none.
    if (!framed && borders.Size() != Pixels(0)) {
        framed = true;
        FitFrame(borders);
    }
    Pixels position, size;
    SDL_GetWindowPosition(window.get(), &position.x, &position.y);
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // A window is placed by its frame's corner, so without this it would creep down by its title bar on every start.
    plain.position = position - borders.Corner();
    plain.size = size;
}

void GlWindow::FitFrame(const Borders& borders) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window.get()), &usable) != 0) return;
    Pixels position, size;
    SDL_GetWindowPosition(window.get(), &position.x, &position.y);
    SDL_GetWindowSize(window.get(), &size.x, &size.y);

    const Pixels frame = borders.Size();
    const Pixels fitted = Fit(size, {usable.x, usable.y, usable.w - frame.x, usable.h - frame.y});
    // Shrunk about its centre, so that a centred window stays centred, and then moved in.
    const Pixels placed = MovedOn(position - borders.Corner() + (size - fitted) / 2, fitted + frame, usable);
    if (fitted != size) SDL_SetWindowSize(window.get(), fitted.x, fitted.y);
    // Moved by the corner inside the frame, unlike when it was opened.
    const Pixels inside = placed + borders.Corner();
    if (inside != position) SDL_SetWindowPosition(window.get(), inside.x, inside.y);
}

}  // namespace gabblo
