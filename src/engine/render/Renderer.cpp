/*
 * Draws the world first and the canvases' screen part after it, and captures a frame by drawing
 * into a texture and reading that back.
 */
#include "engine/render/Renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/Texture.h"

namespace gabblo {

void Renderer::DrawFrame(const gl::Target& target) {
    const std::int64_t callsBefore = gl::Session::DrawCalls();
    canvases.BeginFrame();
    world.DrawFrame(target, canvases);
    canvases.DrawScreen(target);
    drawCalls = static_cast<int>(gl::Session::DrawCalls() - callsBefore);
}

Bitmap Renderer::Capture(Pixels size) {
    Texture frame(size);
    DrawFrame(frame.AsTarget());

    Bitmap picture(size);
    // Drawing may leave another framebuffer bound, and glReadPixels reads from the bound one.
    frame.AsTarget().Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.texels.data());
    return picture;
}

}  // namespace gabblo
