#pragma once

#include <vector>

#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

namespace gabblo {

class Canvas;

/// What a camera has to draw at this moment. It points into the scene, so it must not be kept.
class CameraView {
public:
    struct Item {
        const MeshRenderer* renderer;
        Mat4 toWorld;
    };

    explicit CameraView(const Camera& camera);

    std::vector<Item> items;  ///< in the order of their materials' kinds, then of the tree
    Geometry particles;
    std::vector<const Canvas*> canvases;  ///< the farthest first

private:
    void Collect(const Object& object, const Mat4& parentToWorld, Quat cameraRotation);
};

}  // namespace gabblo
