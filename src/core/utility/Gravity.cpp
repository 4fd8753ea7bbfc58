/*
 * Waits for the end of the frame and then replaces a body's velocity with one of the given speed
 * towards the target.
 */
#include "core/utility/Gravity.h"

#include "engine/physics/Rigidbody.h"

namespace gabblo::Tandrex::Framework {

namespace {

Task<> Pull(Handle<Rigidbody> body, Vec3 target, float speed) {
    co_await EndOfFrame();
    // Tested after the wait, as the body may have gone meanwhile.
    if (body) body->linearVelocity = Normalized(target - body->Owner().Position()) * speed;
}

}  // namespace

void Gravity::AddGravity(Collider& other, Vec3 target, float speed) {
    if (Rigidbody* body = other.AttachedRigidbody()) RunWhileActive(Pull(body, target, speed));
}

}  // namespace gabblo::Tandrex::Framework
