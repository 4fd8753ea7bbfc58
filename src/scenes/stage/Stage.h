#pragma once

#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/world/Camera.h"

namespace gabblo {

/// What a match scene wires up. Every point faces the audience.
///
/// On a 1920x1080 canvas, measured from the bottom-left, faces stay clear of the top 130 units, the left 400, the
/// bottom 140, and of the score popup's place: right of x = 1200 and below y = 600. In the close-up they are above y =
/// 560.
struct Stage {
    Handle<Object> roomNormal;     ///< active at first
    Handle<Object> roomHalloween;  ///< inactive at first
    Handle<Camera> camera;
    Handle<Object> pointCamZoom;

    Handle<Object> playerPoint;
    std::vector<Handle<Object>> botPoints;   ///< three
    std::vector<Handle<Object>> seatPoints;  ///< four, from left to right
    Handle<Object> playerSpawnVS;
    Handle<Object> spawnPointVS;
    Handle<Object> speakPoint;
    Handle<Object> throwTarget;  ///< the speaker's chest, within reach of a throw from the camera at 8 to 12 m/s

    std::vector<Handle<ParticleSystem>> confetti;
};

/// Builds both sets, the camera and the floors' colliders under `scene`.
Stage BuildStage(Object& scene);

}  // namespace gabblo
