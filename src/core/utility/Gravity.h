#pragma once

#include "engine/physics/Collider.h"

namespace gabblo::Tandrex::Framework {

/// Sends bodies towards a point. Its object needs a `SphereCollider`.
class Gravity : public Component {
public:
    bool stop = false;  ///< a designer's flag, for callers to honour

    bool Stop() const { return stop; }

    /// Sets the velocity of the collider's body, if it has one, at the end of the frame.
    void AddGravity(Collider& other, Vec3 target, float speed);

    void EnableSphere() { sphere->SetEnabled(true); }
    void DisableSphere() { sphere->SetEnabled(false); }

private:
    void OnCreate() override { sphere = Owner().Get<SphereCollider>(); }

    Handle<SphereCollider> sphere;
};

}  // namespace gabblo::Tandrex::Framework
