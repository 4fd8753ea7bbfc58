#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace gabblo {

/// One paint of a palette.
struct Swatch {
    Color color;         ///< what is painted with a fully clear swatch is left out, so a skin can add or drop a hat
    float gloss = 0.2f;  ///< 0 is felt, 1 is wet
    float glow = 0;      ///< at 1, light and shade no longer touch it
};

/// How a mesh is coloured and drawn. It is shared, and never changed once it is in use.
struct Material {
    enum class Kind {
        Lit,          ///< by the camera's lighting
        Unlit,        ///< the cheapest: for scenery whose light is baked into its vertices
        Translucent,  ///< unlit and blended over what is solid, in the order of the tree
        Additive,     ///< likewise, but it only brightens
    };

    Kind kind = Kind::Lit;
    std::vector<Swatch> palette;  ///< indexed by the vertices; a place beyond its end is plain white

    /// The one material of that kind without a palette.
    static std::shared_ptr<const Material> Plain(Kind kind);
};

using MaterialRef = std::shared_ptr<const Material>;

}  // namespace gabblo
