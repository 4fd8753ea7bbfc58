#pragma once

#include <vector>

#include "engine/Math.h"

/// What a burst tomato looks like, on stage and on the screen.
namespace gabblo::Splat {

inline constexpr Color rind = Color::Hex(0xB5121F);
inline constexpr Color skin = Color::Hex(0xF22E2B);
inline constexpr Color flesh = Color::Hex(0xFF7452);
inline constexpr Color seed = Color::Hex(0xFFE08A);
inline constexpr Color leaf = Color::Hex(0x3CB843);

/// A blot of about radius 1 with uneven arms, anticlockwise.
std::vector<Vec2> Outline(int arms, int pointsPerArm);

}  // namespace gabblo::Splat
