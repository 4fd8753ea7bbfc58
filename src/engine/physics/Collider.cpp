/*
 * Looks the body up on the collider's own object at each call.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"

namespace gabblo {

Rigidbody* Collider::AttachedRigidbody() const {
    return Owner().Get<Rigidbody>();
}

}  // namespace gabblo
