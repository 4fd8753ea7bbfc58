#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Registered.h"

namespace gabblo {

class Rigidbody;

/// A solid shape, while it is active and enabled. With a `Rigidbody` on the same object it is that body's shape;
/// without one it is an obstacle that follows its object and is never pushed. Shape, scale and surface are read when it
/// first meets a body.
class Collider : public Component, public Registered<Collider> {
public:
    Vec3 center;  ///< in the object's space
    float friction = 0.7f;
    float bounciness = 0.4f;  ///< 0..1; a contact multiplies the values of its two sides, as it does the frictions

    /// Null for an obstacle.
    Rigidbody* AttachedRigidbody() const;

protected:
    Collider() = default;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1};
};

/// Stands along its object's up axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  ///< from tip to tip
};

}  // namespace gabblo
