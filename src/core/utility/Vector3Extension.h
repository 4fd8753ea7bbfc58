/*
 * Compares vectors by squared distance, which needs no root, and rounds them component by
 * component.
 */
#pragma once

#include <cmath>

#include "engine/Math.h"

namespace gabblo::Vector3Extension {

enum class Midpoint { ToEven, AwayFromZero };

/// `epsilon` is held against the squared distance.
template <class Vector>
bool Compare(Vector a, Vector b, double epsilon) {
    return glm::dot(a - b, a - b) <= epsilon;
}

template <class Vector>
bool InsideCircle(Vector point, Vector centre, float radius) {
    // Squared to match `Compare`: a radius of 3 admits squared distances up to 9, rim included.
    return Compare(point, centre, radius * radius);
}

/// Each component to that many decimals.
template <class Vector>
Vector Round(Vector vector, int digits, Midpoint mode = Midpoint::ToEven) {
    const double scale = std::pow(10.0, digits);
    for (int i = 0; i < Vector::length(); ++i) {
        // With one digit, 0.25 scales to 2.5, giving 0.2 to even or 0.3 away from zero.
        const double scaled = vector[i] * scale;
        vector[i] =
            static_cast<float>((mode == Midpoint::ToEven ? std::nearbyint(scaled) : std::round(scaled)) / scale);
    }
    return vector;
}

}  // namespace gabblo::Vector3Extension
