/*
 * Turns trees of canvas objects into one batched mesh and draws it with two shader programs.
 * `Collect` walks a tree, passing placement, opacity and clip down by value, and `Submit` uploads
 * the gathered mesh, draws its batches in order and empties it. Screen canvases share one
 * submission, while a canvas in the world gets its own.
 */
#include "engine/render/CanvasPass.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "base/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace gabblo {
namespace {

// Positions arrive in pixels: x = 200 on a target 800 wide becomes -0.5 in clip space.
constexpr std::string_view vertexShader = R"(
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The sampler is never set, so it keeps its default of unit 0, which `Submit` makes active.
constexpr std::string_view texturedShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = texture(picture, uv) * color; })";

// Half a step of an 8-bit channel; a lower opacity would round to nothing.
constexpr float leastOpacity = 0.5f / 255;

// Stops at the parent because `Collect` applies the owner's own matrix itself.
Mat4 ParentToWorld(const Canvas& canvas) {
    return canvas.Owner().Parent() ? canvas.Owner().Parent()->WorldMatrix() : Mat4(1);
}

}  // namespace

CanvasPass::CanvasPass() : plain(vertexShader, gl::vertexColorShader), textured(vertexShader, texturedShader) {}

void CanvasPass::BeginFrame() {
    mesh.Atlas().BeginFrame();
}

void CanvasPass::DrawScreen(const gl::Target& target) {
    for (const Canvas* canvas : Canvas::OnScreen()) {
        Collect(canvas->Owner(), ParentToWorld(*canvas), 1, {{}, target.size});
    }
    Submit(target);
}

void CanvasPass::DrawInWorld(const Canvas& canvas, const Mat4& viewProjection, const gl::Target& target) {
    if (!canvas.IsActiveAndEnabled()) return;

    // Maps clip space to pixels: at a width of 800, x = -1 lands on 0 and x = 1 on 800.
    const Vec3 half(Vec2(target.size) / 2.0f, 1);
    const Mat4 viewport = glm::scale(glm::translate(Mat4(1), half), half);
    Collect(canvas.Owner(), viewport * viewProjection * ParentToWorld(canvas), 1, {{}, target.size});
    Submit(target);
}

void CanvasPass::Collect(const Object& object, const Mat4& parentToPixels, float opacity, Rect clip) {
    if (!object.IsActiveSelf()) return;
    // Groups multiply down the tree: 0.5 inside 0.5 leaves 0.25. A switched-off group changes
    // nothing.
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsEnabled()) opacity *= Clamp01(group->alpha);
    if (opacity < leastOpacity) return;

    const Mat4 toPixels = parentToPixels * object.LocalMatrix();
    const Rect area = object.LocalRect();
    if (object.Get<RectClip>()) {
        // `ClipWithin` is given just the area, so the matrix and the clip so far must be placed
        // first. The result reaches this object's graphics and its descendants, not its siblings.
        mesh.Place(toPixels, {}, clip);
        clip = mesh.ClipWithin(area);
    }
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->IsEnabled() || graphic->color.a * opacity < leastOpacity) continue;

        mesh.Place(toPixels, graphic->color.WithAlpha(graphic->color.a * opacity), clip);
        if (mesh.HasExtent()) Log::Guarded([&] { graphic->Draw(mesh, area); });
    }
    // Children come after the object's own graphics and so lie on top of them.
    object.ForEachChild([&](const Object& child) { Collect(child, toPixels, opacity, clip); });
}

void CanvasPass::Submit(const gl::Target& target) {
    using Vertex = UiMesh::Vertex;
    target.Bind();
    // The order must match locations 0, 1 and 2 in the vertex shader.
    geometry.Upload(mesh.Vertices(), mesh.Indices(),
                    {{2, offsetof(Vertex, position)},
                     {2, offsetof(Vertex, uv)},
                     {4, offsetof(Vertex, color), gl::Attribute::Type::UnitByte}});
    for (gl::Program* program : {&plain, &textured}) {
        program->Use();
        program->Set("targetSize", Vec2(target.size));
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // Expects colours already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);

    for (const UiMesh::Batch& batch : mesh.Batches()) {
        (batch.texture ? textured : plain).Use();
        if (batch.texture) batch.texture->Bind();
        (batch.blends ? glEnable : glDisable)(GL_BLEND);
        // Both corners are rounded before subtracting, so neighbouring clips meet without a gap:
        // 10.4 to 20.6 becomes 10 to 21, a size of 11.
        const Pixels corner = glm::round(batch.clip.min), size = Pixels(glm::round(batch.clip.max)) - corner;
        glScissor(corner.x, corner.y, size.x, size.y);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    mesh.Clear();
}

}  // namespace gabblo
