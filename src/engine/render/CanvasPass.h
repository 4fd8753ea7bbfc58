#pragma once

#include "engine/render/Gl.h"
#include "engine/ui/UiMesh.h"

namespace gabblo {

class Canvas;
class Object;

/// Draws canvases over whatever a target holds. It leaves blending, culling, and the depth and scissor tests off.
class CanvasPass {
public:
    CanvasPass();

    void BeginFrame();
    void DrawScreen(const gl::Target& target);

    /// A canvas that stands in the world, as a camera sees it. Nothing in the world hides it.
    void DrawInWorld(const Canvas& canvas, const Mat4& viewProjection, const gl::Target& target);

private:
    void Collect(const Object& object, const Mat4& parentToPixels, float opacity, Rect clip);
    void Submit(const gl::Target& target);

    UiMesh mesh;
    gl::Geometry geometry;
    gl::Program plain;
    gl::Program textured;
};

}  // namespace gabblo
