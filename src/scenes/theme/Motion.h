#pragma once

#include "engine/scene/Component.h"

namespace gabblo {

/// Idle movement for decoration, on real time. It owns its object's local position and rotation.
class Motion : public Component {
public:
    struct Look {
        float bob = 0;     ///< units up and down
        float sway = 0;    ///< degrees to either side
        float spin = 0;    ///< degrees per second
        float period = 2;  ///< seconds
        float phase = 0;   ///< share of the period
    };

    explicit Motion(Look look) : look(look) {}

protected:
    void OnUpdate() override;

private:
    Look look;
};

}  // namespace gabblo
