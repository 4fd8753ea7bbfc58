#pragma once

#include <filesystem>
#include <memory>

#include "desktop/WindowPlacement.h"

struct SDL_Window;

namespace gabblo {

/// A window whose OpenGL ES 3 context is current while it lives. There is one at a time.
class GlWindow {
public:
    enum class Kind {
        OnDisplay,  ///< resizable, and hidden until `Show`
        Offscreen,  ///< needs no display: for drawing into textures
    };

    /// Raises one line for the player when there is no display or no OpenGL ES 3. A place that is on no display gives
    /// way to the middle of the first, and a size larger than its display to `firstSize`, the size of a first start,
    /// shrunk to fit; the window manager's frame is made to fit too, once the window is first a plain window on screen.
    explicit GlWindow(Kind kind, const WindowPlacement& placement = {.size = {16, 16}}, Pixels firstSize = {1280, 720});

    /// In pixels, at least 1 by 1.
    Pixels Size() const;

    /// From the window system's points, which run from the top-left corner, to pixels from the bottom-left.
    Vec2 ToPixels(Vec2 point) const;
    Vec2 ToPoints(Vec2 pixel) const;

    /// With the PNG picture as its icon.
    void Show(const std::filesystem::path& icon);
    void Present();

    /// Out of the task bar and in front of the others, as far as the window manager allows.
    void Raise();

    /// Between a window and the whole of its display, without changing the display's mode.
    void ToggleFullscreen();

    /// How it is now, with the size and place that it has as a plain window, or will have again.
    WindowPlacement Placement() const;

    /// Call it now and then (each frame does), so that a fullscreen or maximised window knows its plain window.
    void Follow();

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    /// What the window manager draws around the window, in points.
    struct Borders {
        int top = 0, left = 0, bottom = 0, right = 0;
        Pixels Corner() const { return {left, top}; }
        Pixels Size() const { return {left + right, top + bottom}; }
    };

    /// Shrinks and moves the window until all of it, frame included, is in the usable part of its display.
    void FitFrame(const Borders& borders);

    Video video;
    WindowPlacement plain;
    bool framed = false;  ///< whether its frame has been fitted on its display, which waits for the frame's size
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace gabblo
