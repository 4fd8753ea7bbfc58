#pragma once

#include "engine/scene/Component.h"
#include "engine/world/Mesh.h"

namespace gabblo {

/// Shows the particles of its object's `ParticleSystem` in the world, unlit and facing the camera.
class ParticleRenderer : public Component {
public:
    /// Adds their triangles, in world space.
    void AppendTo(Geometry& geometry, Quat cameraRotation) const;
};

}  // namespace gabblo
