/*
 * Makes the material of a kind on the first request and hands out that same one afterwards.
 */
#include "engine/world/Material.h"

#include <map>

namespace gabblo {

MaterialRef Material::Plain(Kind kind) {
    static std::map<Kind, MaterialRef> plain;
    MaterialRef& material = plain[kind];
    if (!material) material = std::make_shared<Material>(Material{.kind = kind});
    return material;
}

}  // namespace gabblo
