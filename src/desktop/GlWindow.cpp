#include "desktop/GlWindow.h"

#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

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

}  // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!std::getenv("XDG_RUNTIME_DIR") && !std::getenv("WAYLAND_DISPLAY")) {
        // Trying Wayland would only print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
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

GlWindow::GlWindow(Kind kind, Pixels size)
    : video(kind), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window.reset(
        SDL_CreateWindow(AppInfo::name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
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

void GlWindow::Show(const Bitmap& icon) {
    std::vector<Texel> rows;
    for (int y = icon.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < icon.size.x; ++x) {
            const glm::ivec4 texel = icon.At(x, y);
            rows.emplace_back(glm::ivec3(texel) * 255 / std::max(texel.a, 1), texel.a);
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);

    SDL_SetWindowMinimumSize(window.get(), smallestWindow.x, smallestWindow.y);
    SDL_ShowWindow(window.get());
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(window.get());
}

}  // namespace gabblo
