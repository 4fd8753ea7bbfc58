#pragma once

#include <map>

#include "engine/Service.h"
#include "engine/render/CanvasPass.h"
#include "engine/render/Texture.h"
#include "engine/world/CameraView.h"
#include "engine/world/PaintedMesh.h"
#include "engine/world/SampleBudget.h"

namespace gabblo {

/// Draws what cameras see. The `Renderer` owns it.
class WorldPass : public Service<WorldPass> {
public:
    WorldPass();

    /// Fills the cameras' target textures, then the window: with the main camera's picture and the canvases that stand
    /// in it, or with black.
    void DrawFrame(const gl::Target& window, CanvasPass& canvases);

    /// Without canvases.
    void Draw(const Camera& camera, const gl::Target& target);

    /// Whether the window's last picture was multisampled, which slow frames give up.
    bool Multisampled() const { return windowSamples > 0; }

private:
    struct Upload {
        std::weak_ptr<const Mesh> mesh;
        std::weak_ptr<const Material> material;
        PaintedMesh painted;

        bool IsStale() const { return mesh.expired() || material.expired(); }
    };

    void ForgetUnusedMeshes();
    PaintedMesh& Uploaded(const MeshRenderer& renderer);
    void DrawView(const Camera& camera, const CameraView& view, const gl::Target& picture);
    void SetLighting(const Camera& camera);
    void DrawItem(const CameraView::Item& item, const Mat4& viewProjection, const Mat4& toView);
    void DrawParticles(const Geometry& geometry, const Mat4& viewProjection);
    gl::Program& Use(Material::Kind kind);

    gl::Program lit;
    gl::Program unlit;
    SampleBudget budget;
    int windowSamples = 0;
    gl::DepthFramebuffer windowBuffer;
    Texture resolved{{}};
    gl::DepthFramebuffer textureBuffer;
    std::map<std::pair<const Mesh*, const Material*>, Upload> uploaded;
    PaintedMesh particles;
};

}  // namespace gabblo
