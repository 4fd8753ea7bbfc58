/*
 * Builds rotations from degrees and makes unit vectors. LookRotation relies on Normalized giving
 * exact zero for lengths up to 1e-5 to notice a missing direction.
 */
#include "engine/Math.h"

#include <numbers>

#include "base/Random.h"

namespace gabblo {

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, worldUp) * AngleAxis(degrees.x, worldRight) * AngleAxis(degrees.z, worldForward);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};

    Vec3 x = Normalized(glm::cross(up, z));
    // For z = (0, 1, 0) the shuffled vector is (1, 0, 0), and x becomes (0, 0, 1).
    if (x == Vec3(0)) x = Normalized(glm::cross(Vec3(z.y, z.z, z.x), z));  // looking straight along `up`
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vec3(0);
}

Vec3 RandomDirection() {
    // An even choice of height spreads the directions evenly over the sphere; an even choice of
    // latitude would crowd the poles.
    const float height = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace gabblo
