/*
 * Animates the camera's position and rotation together, and remembers its starting pose for the
 * way back.
 */
#include "match/flow/MatchCamera.h"

namespace gabblo {

void MatchCamera::OnCreate() {
    initialPosition = Owner().Position();
    initialRotation = Owner().Rotation();
}

Tween MatchCamera::MoveTo(Vec3 position, Quat rotation) {
    // Otherwise a move still running would pull against the new one.
    Tweens::KillAll(Owner());
    return Tweens::Sequence(Owner())
        .Append(Tweens::Move(Owner(), position, cameraMoveDuration).SetEase(cameraMoveEase))
        .Join(Tweens::Rotate(Owner(), rotation, cameraMoveDuration).SetEase(cameraMoveEase));
}

}  // namespace gabblo
