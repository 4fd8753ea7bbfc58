#pragma once

#include "engine/flow/Tween.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Moves its object, the camera, between the whole stage and the close-up, in game time.
class MatchCamera : public Component {
public:
    Handle<Object> pointCamZoom;
    float cameraMoveDuration = 1;
    Ease cameraMoveEase = Ease::OutCubic;

    Tween MoveToCloseUp() { return MoveTo(pointCamZoom->Position(), pointCamZoom->Rotation()); }

    /// To where it stood when it was created.
    Tween MoveBack() { return MoveTo(initialPosition, initialRotation); }

protected:
    void OnCreate() override;

private:
    Tween MoveTo(Vec3 position, Quat rotation);

    Vec3 initialPosition;
    Quat initialRotation;
};

}  // namespace gabblo
