#pragma once

#include <functional>
#include <vector>

#include "base/Action.h"
#include "engine/world/Mesh.h"

namespace gabblo {

/// Scales, then turns, then moves.
struct Placement {
    Vec3 at;
    Vec3 scale{1};
    Vec3 euler;

    Mat4 Matrix() const;
};

/// A point on the centre line of a tube.
struct Knot {
    Vec3 at;
    float radius = 0.05f;
};

/// Models with smooth primitives. Each takes the paint and the placement that are current when it is added. `sides` is
/// the number of facets all the way round: triangles are dear on a software renderer, so small things want few.
class MeshBuilder {
public:
    /// The colour for a point, given in the primitive's own space.
    using Gradient = std::function<Color(Vec3)>;

    MeshBuilder& Paint(Color color);
    MeshBuilder& Paint(Gradient gradient);
    MeshBuilder& Paint(int swatch, Color tint = {});

    /// Whatever `build` adds is placed so.
    MeshBuilder& Within(const Placement& placement, const Action& build);

    /// Adds it twice, the second time mirrored in x.
    MeshBuilder& Mirrored(const Action& build);

    /// Of radius 1. A `squareness` towards 1 swells it into a box with round edges.
    MeshBuilder& Ball(const Placement& placement, int sides = 14, float squareness = 0);

    /// Such a ball's points are those of a sphere, with each coordinate raised to this power.
    static constexpr float BallExponent(float squareness) { return 1 - 0.85f * squareness; }

    /// From -1 to 1 each way, with sharp edges.
    MeshBuilder& Box(const Placement& placement);

    /// Turns a profile of (radius, height) points about the y axis. Its outside is to the right of one who walks it, so
    /// a solid runs from bottom to top. A repeated point makes a crease.
    MeshBuilder& Lathe(const Placement& placement, const std::vector<Vec2>& profile, int sides = 16);

    /// Of radius 1 about the y axis.
    MeshBuilder& Ring(const Placement& placement, float thickness, int sides = 18);

    /// A smooth curve through the knots, with round ends: limbs, tails, horns, cables.
    MeshBuilder& Tube(const std::vector<Knot>& knots, int sides = 8);

    /// A cushion from z = -1 to 1 whose outline, anticlockwise in the xy plane, can all be seen from the origin.
    MeshBuilder& Cushion(const Placement& placement, const std::vector<Vec2>& outline);

    /// Such an outline filled flat, facing -z.
    MeshBuilder& Cutout(const Placement& placement, const std::vector<Vec2>& outline);

    /// A grid over u and v from 0 to 1. Seen from outside, u runs to the right and v up.
    MeshBuilder& Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& point);

    /// Multiplies the colours of what `build` adds by the light that reaches them, given position and normal in the
    /// mesh's space.
    MeshBuilder& Baked(const std::function<Vec3(Vec3 position, Vec3 normal)>& light, const Action& build);

    Geometry Take() { return std::move(geometry); }

private:
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    MeshBuilder& Transformed(const Mat4& matrix, const Action& build);
    MeshBuilder& Grid(int columns, int rows, const std::function<Point(int column, int row)>& point);
    std::uint32_t AddVertex(const Point& point);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Geometry geometry;
    Mat4 transform{1};
    glm::mat3 normalTransform{1};
    bool flipped = false;
    int swatch = 0;
    Gradient gradient = [](Vec3) { return Color{}; };
};

/// Outlines of radius 1, anticlockwise.
namespace Outlines {

std::vector<Vec2> Circle(int corners);
std::vector<Vec2> Star(int tips, float innerRadius);
std::vector<Vec2> Flower(int petals);

}  // namespace Outlines
}  // namespace gabblo
