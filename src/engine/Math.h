#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/Numbers.h"

// The world is left-handed: x right, y up, z forward. UI and screen pixels have y up too. Angles are in degrees.
namespace gabblo {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};

/// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
Quat AngleAxis(float degrees, Vec3 axis);

/// Turns +z towards `forward`; no turn when that is zero.
Quat LookRotation(Vec3 forward, Vec3 up = worldUp);

/// The unit vector, or zero for one too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 RandomDirection();

struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Centred(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    Rect Inset(float margin) const { return {min + margin, max - margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// sRGB, not premultiplied. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

/// Blends that are not clamped, so that an ease may overshoot.
constexpr float Mix(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return a * (1 - t) + b * t;
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return a * (1 - t) + b * t;
}
inline Quat Mix(Quat a, Quat b, float t) {
    return glm::slerp(a, b, t);
}
constexpr Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

}  // namespace gabblo
