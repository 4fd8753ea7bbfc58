#pragma once

#include "engine/physics/Rigidbody.h"

namespace gabblo {

/// Swaps its object, a rigid body, for a splat at the first thing it touches.
class TomatoSplat : public Component {
public:
    Template splatVfxTemplate;
    float vfxLifetime = 1.5f;

protected:
    void OnCreate() override;

private:
    void Splat(const Collision& collision);

    Subscription firstCollision;
};

}  // namespace gabblo
