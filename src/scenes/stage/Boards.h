#pragma once

#include "engine/scene/Object.h"

namespace gabblo {

/// The ground plan that both sets share, in metres. The boards are at y = 0.
namespace Plan {

inline constexpr Vec3 speakingSpot{0, 0, -1.8f};
inline constexpr float backdrop = 3.6f;  ///< its z

}  // namespace Plan

struct BoardColors {
    Color plank;
    Color spotlit;
    Color shade;  ///< what the light fades to, away from the performers
    Color skirt;
    Color trim;
    Color rug;
    Color emblem;
    Color bulb;
    Color crowd;
};

/// The rounded wooden stage with its footlights, the rug at the speaking spot and the front row of the audience.
void BuildBoards(Object& room, const BoardColors& colors);

void BuildMicrophone(Object& parent);

}  // namespace gabblo
