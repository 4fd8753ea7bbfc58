#pragma once

#include <optional>

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace gabblo {

/// Walks a character's rig between its home pose and the speaking spot, in game time. Home is where it was created.
class PlayerMovement : public Component {
public:
    Handle<Object> fixedPoint;  ///< the speaking spot
    float moveSpeed = 3;        ///< units per second
    float rotationSpeed = 720;  ///< degrees per second; 0 switches turning off
    bool faceTargetRotationOnArrive = true;
    float modelYawOffset = 0;  ///< degrees between the model's forward and the rig's

    Event<> ReachedFixedPoint;

    void SetFixedPoint(Object* point) { fixedPoint = point; }

    /// Puts the rig there at once and makes that its home. Null does nothing.
    void SetSpawnPoint(const Object* point);

    /// Does nothing without a speaking spot.
    void MoveToFixedPoint();
    void ReturnToInitialPosition();
    void BeginAlign(Quat rotation);

    // These end on arrival; the final turn goes on after them.
    Task<> MoveToFixedPointAndWait();
    Task<> ReturnToInitialPositionAndWait();
    Task<> WaitForMovement();

    bool HasReachedTarget() const;
    bool IsMoving() const { return IsMovingToFixedPoint() || !HasReachedTarget(); }
    bool IsMovingToFixedPoint() const { return walk == Walk::ToFixedPoint; }
    bool HasReachedFixedPoint() const { return fixedPoint && !IsMoving(); }

protected:
    void OnCreate() override { MakeHome(); }
    void OnUpdate() override;

private:
    enum class Walk { None, ToFixedPoint, Home };

    void MakeHome();
    void BeginWalk(Walk kind, Vec3 target);
    void Move();
    void Arrive();
    void Turn();
    void TurnTowards(Quat wanted);
    Quat ToTransformRotation(Quat facing) const;

    Vec3 initialPosition;
    Quat initialRotation;
    Vec3 targetPosition;
    Walk walk = Walk::None;
    std::optional<Quat> alignTarget;  // set while the final turn lasts
};

}  // namespace gabblo
