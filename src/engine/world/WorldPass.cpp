/*
 * Renders cameras into offscreen buffers and copies the pictures to their targets. In a frame,
 * cameras with a texture to fill go first, then the main camera fills the window and its canvases
 * are laid on top. Each view sets its lighting once, draws particles and then items, and resets
 * the render state it switched on. Meshes are uploaded when first drawn and kept for as long as
 * both the mesh and its material live.
 */
#include "engine/world/WorldPass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/flow/Time.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"

namespace gabblo {
namespace {

constexpr std::string_view unlitVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
out vec4 color;
void main() {
    color = vertexColor;
    gl_Position = toClip * vec4(position, 1.0);
})";

// Gloss travels in the place of alpha, which lit surfaces do not need because they are drawn
// solid.
constexpr std::string_view litVertexShader = R"(
uniform mat4 toClip;
uniform mat4 normalToView;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 vertexNormal;
layout(location = 3) in vec2 vertexFinish;
out vec4 colorAndGloss;
out vec4 normalAndGlow;
void main() {
    colorAndGloss = vec4(vertexColor.rgb, vertexFinish.x);
    normalAndGlow = vec4(normalize(mat3(normalToView) * vertexNormal), vertexFinish.y);
    gl_Position = toClip * vec4(position, 1.0);
})";

// Soft, toy-like light in view space, as if everything were seen from far away.
constexpr std::string_view litShader = R"(
uniform vec3 towardsKey, halfway, key, sky, ground, rim;
in vec4 colorAndGloss;
in vec4 normalAndGlow;
out vec4 pixel;
void main() {
    vec3 normal = normalize(normalAndGlow.xyz);
    vec3 light = mix(ground, sky, normal.y * 0.5 + 0.5) + key * smoothstep(-0.35, 0.95, dot(normal, towardsKey));
    float edge = clamp(1.0 + normal.z, 0.0, 1.0);
    float shine = clamp(dot(normal, halfway) * 12.0 - 11.0, 0.0, 1.0);
    vec3 color = colorAndGloss.rgb * light + rim * (edge * edge * edge) + shine * shine * colorAndGloss.a;
    pixel = vec4(mix(color, colorAndGloss.rgb, normalAndGlow.w), 1.0);
})";

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

WorldPass::WorldPass() : lit(litVertexShader, litShader), unlit(unlitVertexShader, gl::vertexColorShader) {}

void WorldPass::DrawFrame(const gl::Target& window, CanvasPass& canvases) {
    ForgetUnusedMeshes();
    for (Camera* camera : Camera::All()) {
        if (camera->TakeRenderRequest()) Draw(*camera, camera->targetTexture->AsTarget());
    }

    const Camera* camera = Camera::Main();
    if (!camera) return window.Clear(Color::Hex(0x000000));

    // Kept for the whole frame, since its canvases are needed again once the picture is in the
    // window.
    const CameraView view(*camera);
    windowSamples = budget.Next(window.size, Time::UnscaledDelta());
    const gl::Target picture = windowBuffer.Prepare(window.size, windowSamples);
    DrawView(*camera, view, picture);
    if (windowSamples > 0) {
        // The window has the display's format, often without alpha, and samples resolve only into their own format.
        resolved.Resize(window.size);
        picture.CopyTo(resolved.AsTarget());
        resolved.AsTarget().CopyTo(window);
    } else {
        picture.CopyTo(window);
    }
    // These go straight onto the window after the copy, so the picture's multisampling does not
    // touch them. Each matrix puts the canvas where its owner stands, turned by the camera's
    // Facing.
    for (const Canvas* canvas : view.canvases) {
        canvases.DrawInWorld(*canvas, camera->ViewProjection(window.size) * camera->Facing(canvas->Owner()), window);
    }
}

// Always takes full samples, since the budget judges the window alone. The separate buffer lets
// textures and window differ in size without resizing each other's.
void WorldPass::Draw(const Camera& camera, const gl::Target& target) {
    const gl::Target picture = textureBuffer.Prepare(target.size, SampleBudget::fullSamples);
    DrawView(camera, CameraView(camera), picture);
    picture.CopyTo(target);
}

void WorldPass::DrawView(const Camera& camera, const CameraView& view, const gl::Target& picture) {
    picture.Clear(camera.background);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    SetLighting(camera);

    const Mat4 viewProjection = camera.ViewProjection(picture.size);
    // A rotation is enough here, because it serves normals, which have no position.
    const Mat4 toView = glm::mat4_cast(glm::inverse(camera.Owner().Rotation()));
    // Particles are drawn solid and write depth, so they come before any blended item, which can
    // then lie over them or be hidden by them.
    DrawParticles(view.particles, viewProjection);
    for (const CameraView::Item& item : view.items) DrawItem(item, viewProjection, toView);

    // Canvases may be drawn next, and they should not inherit depth testing, culling or blending
    // from the scene.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void WorldPass::ForgetUnusedMeshes() {
    // Frees the buffers of a pair as soon as either its mesh or its material is gone.
    std::erase_if(uploaded, [](const auto& entry) { return entry.second.IsStale(); });
}

void WorldPass::SetLighting(const Camera& camera) {
    const Lighting& lighting = camera.lighting;
    // The shader lights in view space, so the world direction is turned by the inverse of the
    // camera's rotation.
    const Vec3 towardsKey = glm::inverse(camera.Owner().Rotation()) * Normalized(lighting.towardsKey);
    lit.Use();
    lit.Set("towardsKey", towardsKey);
    // The viewer counts as infinitely far off, so the direction towards it is the same everywhere,
    // and one halfway vector serves all points.
    lit.Set("halfway", Normalized(towardsKey - worldForward));
    lit.Set("key", Rgb(lighting.key));
    lit.Set("sky", Rgb(lighting.sky));
    lit.Set("ground", Rgb(lighting.ground));
    lit.Set("rim", Rgb(lighting.rim));
}

void WorldPass::DrawItem(const CameraView::Item& item, const Mat4& viewProjection, const Mat4& toView) {
    const MeshRenderer& renderer = *item.renderer;
    gl::Program& program = Use(renderer.material->kind);
    program.Set("toClip", viewProjection * item.toWorld);
    // The inverse transpose keeps normals upright on unevenly scaled surfaces. A scale of (2, 1,
    // 1) turns (1, 1, 0) into (0.5, 1, 0), and the shader restores its length. The unlit program
    // has no such uniform.
    if (&program == &lit) lit.Set("normalToView", Mat4(glm::inverseTranspose(glm::mat3(toView * item.toWorld))));
    // Mirroring reverses the winding of triangles. With a scale of (-1, 1, 1) the determinant is
    // -1, and without this switch culling would remove the near sides and show the far ones.
    glFrontFace(glm::determinant(glm::mat3(item.toWorld)) < 0 ? GL_CCW : GL_CW);
    Uploaded(renderer).Draw();
}

PaintedMesh& WorldPass::Uploaded(const MeshRenderer& renderer) {
    // A new entry holds empty weak pointers, which count as expired, so it is filled below like a
    // stale one. The same test catches a new mesh at the address of a deleted one. While both
    // live, nothing is uploaded again, so changes made to them in place do not show.
    Upload& upload = uploaded[{renderer.mesh.get(), renderer.material.get()}];
    if (upload.IsStale()) {
        upload.mesh = renderer.mesh;
        upload.material = renderer.material;
        upload.painted.Upload(renderer.mesh->GetGeometry(), *renderer.material);
    }
    return upload.painted;
}

void WorldPass::DrawParticles(const Geometry& geometry, const Mat4& viewProjection) {
    if (geometry.indices.empty()) return;
    // One buffer serves all views and is refilled for each, so it must be drawn before the next
    // upload.
    particles.Upload(geometry, {});
    // The particles' positions are already in world space, so no object matrix comes in.
    Use(Material::Kind::Unlit).Set("toClip", viewProjection);
    glFrontFace(GL_CW);
    particles.Draw();
}

gl::Program& WorldPass::Use(Material::Kind kind) {
    const bool solid = kind == Material::Kind::Lit || kind == Material::Kind::Unlit;
    (solid ? glDisable : glEnable)(GL_BLEND);
    // Blended surfaces are still hidden by what is in front of them, but write no depth, so they
    // do not hide each other.
    glDepthMask(solid);
    // The source factor is one because colours arrive premultiplied. White at half alpha, stored
    // as 0.5, over a background of 0.4 gives 0.5 + 0.4 * 0.5 = 0.7, and additively 0.9.
    glBlendFunc(GL_ONE, kind == Material::Kind::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    gl::Program& program = kind == Material::Kind::Lit ? lit : unlit;
    program.Use();
    return program;
}

}  // namespace gabblo
