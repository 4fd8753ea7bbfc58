#pragma once

#include "engine/render/Gl.h"
#include "engine/world/Material.h"
#include "engine/world/Mesh.h"

namespace gabblo {

/// Geometry on the graphics card with a palette already applied, which spares the shaders every lookup.
class PaintedMesh {
public:
    void Upload(const Geometry& geometry, const Material& material);
    void Draw();

private:
    gl::Geometry buffers;
    std::size_t indexCount = 0;
};

}  // namespace gabblo
