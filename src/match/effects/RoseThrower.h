#pragma once

#include "match/effects/Thrower.h"

namespace gabblo {

class RoseThrower : public Thrower {
public:
    Template roseTemplate;  ///< with a `Rigidbody` and a `Collider` on its root
    int roseCount = 12;

    RoseThrower() : Thrower({.thrower = "RoseThrower", .thrown = "hoa", .container = "Roses"}, 5) {}

protected:
    Volley PrepareVolley() const override { return {roseTemplate, roseCount}; }
};

}  // namespace gabblo
