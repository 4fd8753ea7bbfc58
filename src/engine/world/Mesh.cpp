/*
 * Runs the recipe on the first request and keeps the geometry for all later ones.
 */
#include "engine/world/Mesh.h"

#include "engine/world/MeshBuilder.h"

namespace gabblo {

const Geometry& Mesh::GetGeometry() const {
    if (!geometry) {
        MeshBuilder builder;
        recipe(builder);
        geometry = builder.Take();
    }
    return *geometry;
}

}  // namespace gabblo
