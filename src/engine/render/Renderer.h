#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/CanvasPass.h"
#include "engine/world/WorldPass.h"

namespace gabblo {

/// Draws the running engine's cameras and canvases. Its host keeps an OpenGL ES 3 context current while it lives.
class Renderer {
public:
    /// Into the window.
    void DrawFrame(Pixels size) { DrawFrame(gl::Target{.size = size}); }
    void DrawFrame(const gl::Target& target);

    /// Draws a frame of any size away from the window, and reads it back.
    Bitmap Capture(Pixels size);

    /// Of the last frame.
    int DrawCalls() const { return drawCalls; }

private:
    gl::Session session;
    CanvasPass canvases;
    WorldPass world;
    int drawCalls = 0;
};

}  // namespace gabblo
