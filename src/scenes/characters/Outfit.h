#pragma once

#include <cstdint>

#include "engine/world/Material.h"

namespace gabblo {

/// The places in every character's palette.
namespace Paints {
enum : int {
    Skin,
    Belly,
    Hair,
    Top,
    Trim,
    Bottom,
    Shoes,
    Accent,
    Iris,
    Hat,  ///< these two are taken off for Halloween
    HatTrim,
    Costume,  ///< and these two put on
    CostumeTrim,
    Lamp,  ///< the iris's colour, shining
    Ink,
    White,
    Sparkle,
    Cheek,
    Throat,
    Tongue,
    Count
};
}  // namespace Paints

/// The colours of one skin, as 0xRRGGBB. What is painted with a colour that is left out does not show.
struct Outfit {
    std::uint32_t skin = 0, belly = 0, hair = 0, top = 0, trim = 0, bottom = 0, shoes = 0, accent = 0, iris = 0;
    std::uint32_t hat = 0, hatTrim = 0, costume = 0, costumeTrim = 0;

    MaterialRef ToMaterial() const;
};

}  // namespace gabblo
