/*
 * Maps progress t to an eased value by one formula per curve, after pinning everything outside
 * 0..1 to the ends.
 */
#include "engine/flow/Ease.h"

#include <cmath>
#include <numbers>

namespace gabblo {
namespace {

float EaseOut(float t, float power) {
    return 1 - std::pow(1 - t, power);
}

float BackIn(float t) {
    constexpr float overshoot = 1.70158f;
    // Dips to about -0.1 near t = 0.42; OutBack mirrors this and peaks at about 1.1 near 0.58.
    return t * t * ((overshoot + 1) * t - overshoot);
}

// A fall and three bounces, each a quarter as high as the one before.
float BounceOut(float t) {
    const float x = t * 2.75f;
    if (x < 1) return x * x;
    // Each arc starts and ends at 1 and dips by `height` at its centre: t = 0.5 gives x = 1.375
    // and 0.0156 + 0.75 = 0.766.
    const auto arc = [x](float centre, float height) { return (x - centre) * (x - centre) + 1 - height; };
    return x < 2 ? arc(1.5f, 1 / 4.0f) : x < 2.5f ? arc(2.25f, 1 / 16.0f) : arc(2.625f, 1 / 64.0f);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return EaseOut(t, 2);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutCubic: return EaseOut(t, 3);
        case Ease::OutQuart: return EaseOut(t, 4);
        case Ease::OutQuint: return EaseOut(t, 5);
        case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::InBack: return BackIn(t);
        case Ease::OutBack: return 1 - BackIn(1 - t);
        case Ease::OutBounce: return BounceOut(t);
    }
    // Reached only by a value outside the enumerators.
    return t;
}

std::string_view NameOf(Ease ease) {
    // Indexed by the enumerator's value, so the order must match that of Ease, and a new ease
    // needs its name at the same place.
    constexpr std::string_view names[] = {"Linear",   "InQuad",    "OutQuad", "InOutQuad", "OutCubic", "OutQuart",
                                          "OutQuint", "InOutSine", "InBack",  "OutBack",   "OutBounce"};
    return names[static_cast<int>(ease)];
}

}  // namespace gabblo
