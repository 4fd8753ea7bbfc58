/*
 * Computes the pose afresh from unscaled time at each update, so objects with equal looks stay in
 * step and no error builds up.
 */
#include "scenes/theme/Motion.h"

#include <numbers>

#include "engine/flow/Time.h"

namespace gabblo {

void Motion::OnUpdate() {
    const double angle = 2 * std::numbers::pi * (Time::Unscaled() / look.period - look.phase);
    Owner().localPosition.y = look.bob * static_cast<float>(std::sin(angle));
    // Cosine against the bob's sine: the sway peaks as the bob crosses its middle.
    Owner().localRotation = Euler({0, 0, look.sway * std::cos(angle) + std::fmod(look.spin * Time::Unscaled(), 360)});
}

}  // namespace gabblo
