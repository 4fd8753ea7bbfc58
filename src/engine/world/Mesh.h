#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace gabblo {

class MeshBuilder;

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color;     ///< multiplies the swatch
    int swatch = 0;  ///< a place in the material's palette
};

/// Triangles that run clockwise when seen from outside; their backs are not drawn.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// A shape that is only worked out when first drawn, so a scene that nobody looks at costs nothing. Main thread only.
class Mesh {
public:
    using Recipe = std::function<void(MeshBuilder&)>;

    explicit Mesh(Recipe recipe) : recipe(std::move(recipe)) {}
    static std::shared_ptr<const Mesh> From(Recipe recipe) { return std::make_shared<Mesh>(std::move(recipe)); }

    const Geometry& GetGeometry() const;

private:
    Recipe recipe;
    mutable std::optional<Geometry> geometry;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace gabblo
