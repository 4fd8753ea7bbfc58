#pragma once

#include "base/Event.h"
#include "engine/physics/Collider.h"

namespace gabblo {

/// In world space.
struct Collision {
    Handle<Collider> other;
    Vec3 point;
    Vec3 normal;  ///< out of the other's surface
};

/// Lets physics move its object, on game time. It needs one `Collider` on the same object, and flies through
/// everything while that is switched off. The object's pose and the velocities may be written at any time.
class Rigidbody : public Component, public Registered<Rigidbody> {
public:
    float mass = 1;
    float gravityScale = 1;        ///< times 9.81 units per second squared
    float linearDamping = 0;       ///< the share of its speed that it loses in a second
    float angularDamping = 0.05f;  ///< likewise

    Vec3 linearVelocity;
    Vec3 angularVelocity;  ///< radians per second

    /// Raised when it begins to touch a collider, once that frame's movement is done.
    Event<const Collision&> CollisionEntered;
};

}  // namespace gabblo
