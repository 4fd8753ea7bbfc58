/*
 * Finds where a feature seen from the front lies on a rounded head, and how to turn it so that it
 * sits flat there. `Face::At` tries head and muzzle and keeps the point further forward.
 */
#include "scenes/characters/Figure.h"

namespace gabblo {
namespace {

struct SurfacePoint {
    Vec3 position;
    Vec3 normal;
};

std::optional<SurfacePoint> FrontOf(const Shell& shell, Vec2 point) {
    const float power = 2 / MeshBuilder::BallExponent(shell.squareness);
    const Vec2 unit = (point - Vec2(shell.centre)) / Vec2(shell.radii);
    // In units of the radii, the surface is |x|^p + |y|^p + |z|^p = 1. This is what remains for z;
    // below 0, the point misses the shell.
    const float left = 1 - std::pow(std::abs(unit.x), power) - std::pow(std::abs(unit.y), power);
    if (left < 0) return std::nullopt;

    const Vec3 onBall(unit, std::pow(left, 1 / power));
    const Vec3 slope = glm::sign(onBall) * glm::pow(glm::abs(onBall), Vec3(power - 1));
    return SurfacePoint{shell.centre + onBall * shell.radii, glm::normalize(slope / shell.radii)};
}

}  // namespace

Placement Face::At(Vec2 point, Vec3 scale, float roll) const {
    // A point beside the head lands on the plane z = 0, facing forward.
    SurfacePoint front = FrontOf(head, point).value_or(SurfacePoint{Vec3(point, 0), worldForward});
    const std::optional<SurfacePoint> onMuzzle = muzzle ? FrontOf(*muzzle, point) : std::nullopt;
    if (onMuzzle && onMuzzle->position.z > front.position.z) front = *onMuzzle;

    const Vec3 normal = front.normal;
    return {front.position,
            scale,
            {-glm::degrees(std::asin(normal.y)), glm::degrees(std::atan2(normal.x, normal.z)), roll}};
}

}  // namespace gabblo
