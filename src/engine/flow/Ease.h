#pragma once

#include <string_view>

namespace gabblo {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    OutQuint,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

/// 0 at t = 0 and 1 at t = 1; the back eases overshoot in between.
float Evaluate(Ease ease, float t);

std::string_view NameOf(Ease ease);

}  // namespace gabblo
