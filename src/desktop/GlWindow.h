#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace gabblo {

/// A window whose OpenGL ES 3 context is current while it lives. There is one at a time.
class GlWindow {
public:
    enum class Kind {
        OnDisplay,  ///< resizable, and hidden until `Show`
        Offscreen,  ///< needs no display: for drawing into textures
    };

    /// Raises one line for the player when there is no display or no OpenGL ES 3.
    explicit GlWindow(Kind kind, Pixels size = {16, 16});

    /// In pixels, at least 1 by 1.
    Pixels Size() const;

    /// From the window system's points, which run from the top-left corner, to pixels from the bottom-left.
    Vec2 ToPixels(Vec2 point) const;
    Vec2 ToPoints(Vec2 pixel) const;

    void Show(const Bitmap& icon);
    void Present();

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace gabblo
