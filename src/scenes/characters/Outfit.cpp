/*
 * Turns an outfit's colours into a material whose palette is indexed by `Paints`, adding a fixed
 * gloss and glow for each paint. Ink, white, sparkle, throat and tongue are the same for every
 * outfit.
 */
#include "scenes/characters/Outfit.h"

namespace gabblo {

MaterialRef Outfit::ToMaterial() const {
    const auto material = std::make_shared<Material>();
    // The entries are written by index below, so the palette needs its full size first.
    material->palette.resize(Paints::Count);
    const auto set = [&](int paint, std::uint32_t rgb, float gloss, float glow = 0) {
        // A colour of 0 counts as left out and gets alpha 0, so a visible black has to be written
        // as something like 0x000001.
        material->palette[paint] = {Color::Hex(rgb, rgb ? 1 : 0), gloss, glow};
    };
    set(Paints::Skin, skin, 0.14f, 0.12f);
    set(Paints::Belly, belly, 0.1f, 0.12f);
    set(Paints::Hair, hair, 0.35f);
    set(Paints::Top, top, 0.15f);
    set(Paints::Trim, trim, 0.2f);
    set(Paints::Bottom, bottom, 0.15f);
    set(Paints::Shoes, shoes, 0.5f);
    set(Paints::Accent, accent, 0.5f);
    set(Paints::Iris, iris, 0, 0.7f);
    set(Paints::Hat, hat, 0.35f);
    set(Paints::HatTrim, hatTrim, 0.35f);
    set(Paints::Costume, costume, 0.3f);
    set(Paints::CostumeTrim, costumeTrim, 0.3f, 0.3f);
    set(Paints::Lamp, iris, 0, 1);
    set(Paints::Ink, 0x25143A, 0.05f, 0.7f);
    set(Paints::White, 0xFFFFFF, 0.2f, 0.45f);
    set(Paints::Sparkle, 0xFFFFFF, 0, 1);
    set(Paints::Throat, 0x5C1232, 0, 1);
    set(Paints::Tongue, 0xFF6F8B, 0, 0.8f);
    // Follows the skin, moved 85% towards pink.
    material->palette[Paints::Cheek] = {Mix(Color::Hex(skin), Color::Hex(0xFF8CA3), 0.85f), 0, 0.3f};
    return material;
}

}  // namespace gabblo
