/*
 * Moves a rig towards `targetPosition` frame by frame, facing the way it goes and then taking up a
 * final rotation. `BeginWalk` sets the target and drops any final turn still pending. `OnUpdate`
 * then moves, lets `Arrive` close the walk and pick the final turn, and turns last.
 */
#include "match/characters/PlayerMovement.h"

#include "engine/flow/Time.h"

namespace gabblo {
namespace {

constexpr float arrivalDistanceSquared = 0.0001f;
constexpr float snapDegrees = 0.5f;

bool IsNegligible(Vec3 offset) {
    // Compares squares to save a root: 0.0001 stands for a distance of 0.01 units.
    return glm::dot(offset, offset) <= arrivalDistanceSquared;
}

float DegreesBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // of 0.7071 gives 2 * 45 = 90 degrees.
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > 0.999999f ? 0 : glm::degrees(2 * std::acos(cosine));
}

}  // namespace

void PlayerMovement::SetSpawnPoint(const Object* point) {
    if (!point) return;
    Owner().SetPosition(point->Position());
    Owner().SetRotation(point->Rotation());
    MakeHome();
}

void PlayerMovement::MoveToFixedPoint() {
    if (fixedPoint) BeginWalk(Walk::ToFixedPoint, fixedPoint->Position());
}

void PlayerMovement::ReturnToInitialPosition() {
    BeginWalk(Walk::Home, initialPosition);
}

void PlayerMovement::BeginAlign(Quat rotation) {
    if (faceTargetRotationOnArrive) alignTarget = rotation;
}

Task<> PlayerMovement::MoveToFixedPointAndWait() {
    // This is a plain function, so the walk starts at the call and not when the task is awaited.
    MoveToFixedPoint();
    return WaitForMovement();
}

Task<> PlayerMovement::ReturnToInitialPositionAndWait() {
    ReturnToInitialPosition();
    return WaitForMovement();
}

Task<> PlayerMovement::WaitForMovement() {
    // The task belongs to whoever awaits it, and may outlive the rig.
    const Handle<PlayerMovement> self = this;
    co_await Until([self] { return !self || !self->IsMoving(); });
}

bool PlayerMovement::HasReachedTarget() const {
    return IsNegligible(targetPosition - Owner().Position());
}

void PlayerMovement::OnUpdate() {
    Move();
    if (HasReachedTarget()) Arrive();
    if (rotationSpeed > 0) Turn();
}

void PlayerMovement::MakeHome() {
    initialPosition = Owner().Position();
    initialRotation = Owner().Rotation();
    BeginWalk(Walk::None, initialPosition);
}

void PlayerMovement::BeginWalk(Walk kind, Vec3 target) {
    walk = kind;
    targetPosition = target;
    alignTarget.reset();
}

void PlayerMovement::Move() {
    const Vec3 position = Owner().Position();
    const float distance = glm::distance(position, targetPosition);
    const float step = moveSpeed * Time::Delta();
    // At speed 3 and a frame of 0.02 s the step is 0.06; with 0.6 to go, that is a tenth of the
    // way. The first case also keeps a distance of 0 out of the division.
    Owner().SetPosition(distance <= step ? targetPosition : Mix(position, targetPosition, step / distance));
}

void PlayerMovement::Arrive() {
    // Resetting `walk` first makes an arrival count once, and lets a listener of
    // `ReachedFixedPoint` start a new walk that is not overwritten.
    const Walk ended = std::exchange(walk, Walk::None);
    if (ended == Walk::Home) BeginAlign(initialRotation);
    if (ended == Walk::ToFixedPoint) {
        BeginAlign(fixedPoint ? ToTransformRotation(fixedPoint->Rotation()) : Owner().Rotation());
        ReachedFixedPoint.Raise();
    }
}

void PlayerMovement::Turn() {
    // Height is left out, so the rig does not tilt on a slope.
    const Vec3 ahead = (targetPosition - Owner().Position()) * Vec3(1, 0, 1);
    if (!IsNegligible(ahead)) {
        TurnTowards(ToTransformRotation(LookRotation(ahead)));
    } else if (alignTarget) {
        TurnTowards(*alignTarget);
        if (DegreesBetween(Owner().Rotation(), *alignTarget) < snapDegrees) {
            Owner().SetRotation(*std::exchange(alignTarget, std::nullopt));
        }
    }
}

void PlayerMovement::TurnTowards(Quat wanted) {
    const Quat rotation = Owner().Rotation();
    const float degrees = DegreesBetween(rotation, wanted);
    const float step = rotationSpeed * Time::Delta();
    Owner().SetRotation(degrees <= step ? wanted : Mix(rotation, wanted, step / degrees));
}

// Turns a facing into the rotation the rig needs for its model to look that way. `initialRotation`
// is already a rig rotation and skips this.
Quat PlayerMovement::ToTransformRotation(Quat facing) const {
    return facing * AngleAxis(-modelYawOffset, worldUp);
}

}  // namespace gabblo
