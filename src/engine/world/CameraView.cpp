/*
 * Walks the tree from the camera's subject down, passing matrices from parent to child, and
 * gathers meshes, particles and world canvases, then sorts the meshes and canvases for drawing.
 */
#include "engine/world/CameraView.h"

#include "engine/particles/ParticleRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace gabblo {

CameraView::CameraView(const Camera& camera) {
    const Object& root = camera.subject ? *camera.subject : World::SceneRoot();
    // The walk only multiplies local matrices from the root down, so whatever lies above the root
    // has to go in first.
    const Mat4 parentToWorld = root.Parent() ? root.Parent()->WorldMatrix() : Mat4(1);
    Collect(root, parentToWorld, camera.Owner().Rotation());

    // Has to be stable: blended items of one kind must keep the order of the tree.
    std::ranges::stable_sort(items, {}, [](const Item& item) { return item.renderer->material->kind; });
    std::ranges::stable_sort(canvases, std::greater(), [ahead = camera.Owner().Forward()](const Canvas* canvas) {
        return glm::dot(canvas->Owner().Position(), ahead);
    });
}

void CameraView::Collect(const Object& object, const Mat4& parentToWorld, Quat cameraRotation) {
    if (!object.IsActiveSelf()) return;
    if (const auto* canvas = object.Get<Canvas>()) {
        if (canvas->mode == Canvas::Mode::World) canvases.push_back(canvas);
        // A canvas ends the walk, so meshes and particles on it or below it are not collected.
        return;
    }
    if (object.localScale == Vec3(0)) return;

    const Mat4 toWorld = parentToWorld * object.LocalMatrix();
    if (const auto* renderer = object.Get<MeshRenderer>(); renderer && renderer->IsEnabled()) {
        items.push_back({renderer, toWorld});
    }
    if (const auto* renderer = object.Get<ParticleRenderer>(); renderer && renderer->IsEnabled()) {
        renderer->AppendTo(particles, cameraRotation);
    }
    object.ForEachChild([&](const Object& child) { Collect(child, toWorld, cameraRotation); });
}

}  // namespace gabblo
