#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace gabblo {

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// From `a` to `b` as `t` goes from 0 to 1, and no further.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where `value` lies between `a` and `b`, as 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, maxStep);
}

constexpr int SaturateToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Rounds halves to even. NaN gives 0, and anything beyond the range of int its nearest end.
inline int RoundToInt(double value) {
    return std::isnan(value) ? 0 : SaturateToInt(std::llrint(std::clamp(value, -1e18, 1e18)));
}

}  // namespace gabblo
