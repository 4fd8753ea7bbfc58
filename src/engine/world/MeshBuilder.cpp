/*
 * Turns simple shapes into one list of vertices and triangles. Most shapes describe a point for
 * each column and row and leave the rest to Grid, which passes everything on to AddVertex and
 * AddTriangle. Those two apply the current transform and paint, so both must be set before a shape
 * is added. Transformed puts the outer transform back after its action, but paint chosen inside an
 * action stays in force after it.
 */
#include "engine/world/MeshBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace gabblo {
namespace {

constexpr float pi = glm::pi<float>();

// The share is of a full turn, counterclockwise from +x: 0.25 gives (0, 1).
Vec2 OnCircle(float share) {
    return {std::cos(2 * pi * share), std::sin(2 * pi * share)};
}

// A zero vector comes back as it is instead of as NaN; OutwardAt relies on this at the ends of a
// line.
Vec3 Unit(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

// The sign is taken out first because a power of a negative base is undefined.
Vec3 SignedPower(Vec3 value, float exponent) {
    return glm::sign(value) * glm::pow(glm::abs(value), Vec3(exponent));
}

/// Of a line that is walked with its outside to the right.
Vec2 OutwardAt(Vec2 before, Vec2 point, Vec2 after) {
    // Averages the directions of the two neighbouring stretches. At an end the caller passes the
    // point itself as the missing neighbour, which adds zero and leaves the other stretch to
    // decide. Walking up, along (0, 1), gives (1, 0).
    const Vec3 along = Unit(Unit(Vec3(point - before, 0)) + Unit(Vec3(after - point, 0)));
    return {along.y, -along.x};
}

/// A Catmull-Rom curve through the knots, with the radius in w.
std::vector<Vec4> Smoothed(const std::vector<Knot>& knots) {
    const int last = static_cast<int>(knots.size()) - 1;
    // Two knots make a straight line, which needs no points between. Otherwise each span gets
    // three steps, so four knots give 3 * 3 + 1 = 10 points.
    const int steps = last == 1 ? 1 : 3;
    const auto at = [&](int i) {
        const Knot& knot = knots[std::clamp(i, 0, last)];
        return Vec4(knot.at, knot.radius);
    };
    std::vector<Vec4> curve;
    // The final step falls on the last knot with t = 0, so the curve ends exactly there.
    // Neighbours beyond either end are clamped to the end knot.
    for (int step = 0; step <= last * steps; ++step) {
        const int i = step / steps;
        const float t = static_cast<float>(step % steps) / steps;
        const Vec4 a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        curve.push_back(b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
    }
    return curve;
}

/// One hoop of a tube; `tilt` leans its normals along the tube, which rounds the ends.
struct Hoop {
    Vec3 centre;
    Quat frame;
    float radius;
    float tilt;
};

std::vector<Hoop> HoopsAlong(const std::vector<Vec4>& curve, int capHoops) {
    std::vector<Hoop> hoops;
    const int last = static_cast<int>(curve.size()) - 1;
    Quat frame{1, 0, 0, 0};
    for (int i = 0; i <= last; ++i) {
        const Vec4 step = curve[std::min(i + 1, last)] - curve[std::max(i - 1, 0)];
        // Each frame is the previous one with the shortest turn that brings its up axis onto the
        // new direction. Building every frame afresh could make neighbouring hoops twist against
        // each other.
        frame = Quat(frame * worldUp, Unit(step)) * frame;
        const auto addCap = [&](int from, int to) {
            for (int k = from; k <= to; ++k) {
                // With three cap hoops the tilt goes in steps of 30 degrees. At 90 degrees either
                // way the hoop shrinks to a point, which closes the tube.
                hoops.push_back({curve[i], frame, curve[i].w, pi / 2 * k / capHoops});
            }
        };
        if (i == 0) addCap(-capHoops, -1);
        addCap(0, 0);
        if (i == last) addCap(1, capHoops);
    }
    return hoops;
}

}  // namespace

Mat4 Placement::Matrix() const {
    return glm::translate(Mat4(1), at) * glm::mat4_cast(Euler(euler)) * glm::scale(Mat4(1), scale);
}

MeshBuilder& MeshBuilder::Paint(Color color) {
    return Paint(0, color);
}

MeshBuilder& MeshBuilder::Paint(Gradient newGradient) {
    // A gradient always uses the first swatch, whichever was chosen before.
    swatch = 0;
    gradient = std::move(newGradient);
    return *this;
}

MeshBuilder& MeshBuilder::Paint(int newSwatch, Color tint) {
    swatch = newSwatch;
    gradient = [tint](Vec3) { return tint; };
    return *this;
}

MeshBuilder& MeshBuilder::Within(const Placement& placement, const Action& build) {
    return Transformed(placement.Matrix(), build);
}

// The action runs twice, so it must be repeatable, and paint it sets in the first run is still set
// when the second begins.
MeshBuilder& MeshBuilder::Mirrored(const Action& build) {
    build();
    return Within({.scale = {-1, 1, 1}}, build);
}

MeshBuilder& MeshBuilder::Ball(const Placement& placement, int sides, float squareness) {
    // Twelve sides give 8 rows, from the bottom pole to the top one.
    const int rows = std::max(sides * 2 / 3, 3);
    const float exponent = BallExponent(squareness);
    return Within(placement, [&] {
        Grid(sides, rows, [&](int column, int row) {
            const Vec2 around = OnCircle(static_cast<float>(column) / sides);
            const Vec2 rise = OnCircle(0.5f * row / rows - 0.25f);
            Vec3 direction{around.x * rise.x, rise.y, around.y * rise.x};
            direction *= glm::step(1e-5f, glm::abs(direction));  // a root would blow rounding errors up into gaps
            // The normal takes the exponent that complements the position's; at 1 both are the
            // plain direction of a sphere.
            return Point{SignedPower(direction, exponent), SignedPower(direction, 2 - exponent)};
        });
    });
}

MeshBuilder& MeshBuilder::Box(const Placement& placement) {
    return Within(placement, [&] {
        // One face, two units wide, is turned six ways. Each has its own vertices, so the normals
        // are not shared and the edges stay sharp.
        for (const Vec3& turn : {Vec3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}}) {
            const Quat side = Euler(turn);
            Grid(1, 1, [&](int x, int y) {
                return Point{side * Vec3(2 * x - 1, 2 * y - 1, -1), side * -worldForward};
            });
        }
    });
}

// The profile holds radius in x and height in y. It must run from bottom to top for the outside to
// lie on its right; otherwise normals and triangles face inwards.
MeshBuilder& MeshBuilder::Lathe(const Placement& placement, const std::vector<Vec2>& profile, int sides) {
    const int last = static_cast<int>(profile.size()) - 1;
    return Within(placement, [&] {
        Grid(sides, last, [&](int column, int row) {
            // The remainder makes the last column repeat the first exactly, where a full turn's
            // rounding could leave a slit.
            const Vec2 around = OnCircle(static_cast<float>(column % sides) / sides);
            const Vec2& point = profile[row];
            const Vec2 out = OutwardAt(profile[std::max(row - 1, 0)], point, profile[std::min(row + 1, last)]);
            return Point{{around.x * point.x, point.y, around.y * point.x},
                         {around.x * out.x, out.y, around.y * out.x}};
        });
    });
}

MeshBuilder& MeshBuilder::Ring(const Placement& placement, float thickness, int sides) {
    constexpr int rows = 6;
    return Within(placement, [&] {
        Grid(sides, rows, [&](int column, int row) {
            const Vec2 around = OnCircle(static_cast<float>(column % sides) / sides);
            const Vec2 out = OnCircle(static_cast<float>(row % rows) / rows);
            const Vec3 normal{around.x * out.x, out.y, around.y * out.x};
            // The circle through the middle has radius 1, so a thickness of 0.2 reaches from 0.8
            // to 1.2 before placement.
            return Point{Vec3(around.x, 0, around.y) + normal * thickness, normal};
        });
    });
}

MeshBuilder& MeshBuilder::Tube(const std::vector<Knot>& knots, int sides) {
    const std::vector<Hoop> hoops = HoopsAlong(Smoothed(knots), std::max(sides / 3, 1));
    return Grid(sides, static_cast<int>(hoops.size()) - 1, [&](int column, int row) {
        const Hoop& hoop = hoops[row];
        const Vec2 around = OnCircle(static_cast<float>(column % sides) / sides) * std::cos(hoop.tilt);
        // The tilted normal also carries the cap outwards, so the tube reaches one radius beyond
        // its first and last knots.
        const Vec3 normal = hoop.frame * Vec3(around.x, std::sin(hoop.tilt), around.y);
        return Point{hoop.centre + normal * hoop.radius, normal};
    });
}

MeshBuilder& MeshBuilder::Cushion(const Placement& placement, const std::vector<Vec2>& outline) {
    constexpr int rows = 4;
    const int corners = static_cast<int>(outline.size());
    return Within(placement, [&] {
        Grid(corners, rows, [&](int column, int row) {
            const Vec2& point = outline[column % corners];
            const Vec2 out =
                OutwardAt(outline[(column + corners - 1) % corners], point, outline[(column + 1) % corners]);
            // Goes from z = 1 through the full outline at z = 0 to z = -1, shrinking towards the
            // origin at both ends. The outline must run counterclockwise, as those from Outlines
            // do.
            const Vec2 rise = OnCircle(0.25f - 0.5f * row / rows);
            return Point{Vec3(point * rise.x, rise.y), Vec3(out * rise.x, rise.y)};
        });
    });
}

MeshBuilder& MeshBuilder::Cutout(const Placement& placement, const std::vector<Vec2>& outline) {
    return Within(placement, [&] {
        const std::uint32_t hub = AddVertex({Vec3(0), -worldForward});
        const auto corners = static_cast<std::uint32_t>(outline.size());
        for (const Vec2& point : outline) AddVertex({Vec3(point, 0), -worldForward});
        // Takes the next corner before the current one, which makes a counterclockwise outline
        // clockwise from the side the normal points to. With four corners the last triangle wraps
        // round to the first corner.
        for (std::uint32_t i = 0; i < corners; ++i) AddTriangle(hub, hub + 1 + (i + 1) % corners, hub + 1 + i);
    });
}

MeshBuilder& MeshBuilder::Surface(int columns, int rows, const std::function<Vec3(float, float)>& point) {
    constexpr float step = 1e-3f;
    return Grid(columns, rows, [&](int column, int row) {
        const float u = static_cast<float>(column) / columns;
        const float v = static_cast<float>(row) / rows;
        const float inner = std::clamp(v, 4 * step, 1 - 4 * step);  // a pole has no direction of its own
        // Only v is held inside its range, so the function must also accept u slightly below 0 and
        // above 1.
        const Vec3 right = point(u + step, inner) - point(u - step, inner);
        const Vec3 up = point(u, inner + step) - point(u, inner - step);
        return Point{point(u, v), glm::cross(Unit(up), Unit(right))};
    });
}

MeshBuilder& MeshBuilder::Baked(const std::function<Vec3(Vec3, Vec3)>& light, const Action& build) {
    // Only vertices added by the action are lit. They are already transformed by then, so the
    // light receives positions and normals in the builder's outermost space.
    const std::size_t first = geometry.vertices.size();
    build();
    for (std::size_t i = first; i < geometry.vertices.size(); ++i) {
        MeshVertex& vertex = geometry.vertices[i];
        const Vec3 received = light(vertex.position, vertex.normal);
        vertex.color = vertex.color * Color{received.r, received.g, received.b};
    }
    return *this;
}

MeshBuilder& MeshBuilder::Transformed(const Mat4& matrix, const Action& build) {
    const auto use = [this](const Mat4& value) {
        transform = value;
        // Under uneven scaling the plain matrix would tilt normals off their surface.
        normalTransform = glm::inverseTranspose(glm::mat3(value));
        // Taken from the combined matrix, so a mirror within a mirror cancels out.
        flipped = glm::determinant(glm::mat3(value)) < 0;
    };
    const Mat4 outer = transform;
    use(outer * matrix);
    build();
    use(outer);
    return *this;
}

MeshBuilder& MeshBuilder::Grid(int columns, int rows, const std::function<Point(int, int)>& point) {
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) AddVertex(point(column, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // A row holds columns + 1 vertices: with 8 columns, column 2 of row 1 is first + 11,
            // and the one above it first + 20. Triangles are clockwise when columns run right and
            // rows run up.
            const std::uint32_t below = first + row * (columns + 1) + column;
            const std::uint32_t above = below + columns + 1;
            AddTriangle(below, above, above + 1);
            AddTriangle(below, above + 1, below + 1);
        }
    }
    return *this;
}

std::uint32_t MeshBuilder::AddVertex(const Point& point) {
    // The gradient sees the position before the transform, so a pattern moves and turns with its
    // shape.
    geometry.vertices.push_back(
        {transform * Vec4(point.position, 1), Unit(normalTransform * point.normal), gradient(point.position), swatch});
    return static_cast<std::uint32_t>(geometry.vertices.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Poles and creases give triangles without an area, which would cost as much as any other.
    const Vec3 corner = geometry.vertices[a].position;
    const Vec3 area = glm::cross(geometry.vertices[b].position - corner, geometry.vertices[c].position - corner);
    if (glm::length(area) < 1e-7f) return;
    // Mirroring reverses the winding, so two corners swap to keep the outside clockwise.
    geometry.indices.insert(geometry.indices.end(), {a, flipped ? c : b, flipped ? b : c});
}

std::vector<Vec2> Outlines::Circle(int corners) {
    std::vector<Vec2> outline;
    outline.reserve(corners);
    // Starts at the top and runs counterclockwise: four corners give top, left, bottom, right.
    for (int i = 0; i < corners; ++i) outline.push_back(OnCircle(0.25f + static_cast<float>(i) / corners));
    return outline;
}

std::vector<Vec2> Outlines::Flower(int petals) {
    std::vector<Vec2> outline = Circle(5 * petals);
    // Five points make a petal, with radii of about 0.55, 0.9, 0.99, 0.99 and 0.9; the next
    // petal's 0.55 forms the notch.
    for (int i = 0; i < 5 * petals; ++i) outline[i] *= 0.55f + 0.45f * std::sqrt(std::abs(std::sin(pi * (i % 5) / 5)));
    return outline;
}

std::vector<Vec2> Outlines::Star(int tips, float innerRadius) {
    std::vector<Vec2> outline = Circle(2 * tips);
    // Even points stay on the circle as tips, the first at the top, and the odd ones between them
    // are pulled in.
    for (int i = 1; i < 2 * tips; i += 2) outline[i] *= innerRadius;
    return outline;
}

}  // namespace gabblo
