#pragma once

#include <map>

#include "engine/Service.h"
#include "engine/render/CanvasPass.h"
#include "engine/world/CameraView.h"
#include "engine/world/PaintedMesh.h"

namespace gabblo {

/// Draws what cameras see. The `Renderer` owns it.
class WorldPass : public Service<WorldPass> {
public:
    WorldPass();

    /// Fills the cameras' target textures, then the window: with the main camera's picture and the canvases that stand
    /// in it, or with black.
    void DrawFrame(const gl::Target& window, CanvasPass& canvases);

    /// Without canvases.
    void Draw(const Camera& camera, const gl::Target& target) {
        Draw(camera, CameraView(camera), target, textureBuffer);
    }

private:
    void Draw(const Camera& camera, const CameraView& view, const gl::Target& target, gl::DepthFramebuffer& buffer);
    void SetLighting(const Camera& camera);
    void DrawItem(const CameraView::Item& item, const Mat4& viewProjection, const Mat4& toView);
    void DrawParticles(const Geometry& geometry, const Mat4& viewProjection);
    gl::Program& Use(Material::Kind kind);

    gl::Program lit;
    gl::Program unlit;
    gl::DepthFramebuffer windowBuffer;
    gl::DepthFramebuffer textureBuffer;
    std::map<std::pair<MeshRef, MaterialRef>, PaintedMesh> uploaded;
    PaintedMesh particles;
};

}  // namespace gabblo
