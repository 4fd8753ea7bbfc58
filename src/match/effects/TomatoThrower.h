#pragma once

#include "match/effects/Thrower.h"

namespace gabblo {

/// Its tomatoes burst on whatever they hit first.
class TomatoThrower : public Thrower {
public:
    Template tomatoTemplate;  ///< with a `Rigidbody` and a `Collider` on its root
    int tomatoCount = 12;
    Template splatVfxTemplate;  ///< its +z is turned to point out of the surface that was hit
    float splatVfxLifetime = 1.5f;

    TomatoThrower() : Thrower({.thrower = "TomatoThrower", .thrown = "cà chua", .container = "Tomatoes"}, 6) {}

protected:
    Volley PrepareVolley() const override;
};

}  // namespace gabblo
