/*
 * Holds the pieces that several menu screens share: a dialog with two ways to close it, a coin
 * counter and a burst of rays.
 */
#include "scenes/menu/MenuPopups.h"

#include "scenes/theme/Pop.h"

namespace gabblo {

Object& DismissableDialog(DismissablePopup& popup, const Kit::DialogLook& look) {
    // Beside the panel rather than above it, or taps on the panel would reach it.
    popup.dimCloseButton = Kit::MakeTappable(Kit::Node(popup.Owner(), "Outside"));
    // Made after the outside area, so that the panel lies over it.
    Object& panel = Kit::Dialog(popup, look);
    popup.closeButton = Kit::CloseButton(panel);
    return panel;
}

Label& CoinCounter(Object& parent, RectTransform place) {
    Object& plate = Kit::Picture(parent, "Coins", place, Looks::Flat(Palette::ink, Looks::round)).Owner();
    // Everything is scaled from the plate's height: at 100 the coin is 116, the text 58 and its
    // left inset 110. The place therefore needs a fixed height, not a stretched one.
    const float height = place.sizeDelta.y;
    Object& coin = Kit::Picture(plate, "Coin", Place::Left({-12, 0}, Vec2(height * 1.16f)), Looks::Coin()).Owner();
    Label& amount = Kit::Heading(plate, Place::Fill({.left = height * 1.1f, .right = 28}), "0", height * 0.58f);
    coin.Add<Pop>(Pop::Look{.from = 1.3f}).watched = amount;
    return amount;
}

Sprite Rays(Color color) {
    return Sprites::Drawn([color](UiMesh& mesh, Rect area) {
        constexpr int count = 12;
        const auto rim = [&](float ray) {
            const float angle = glm::two_pi<float>() * ray / count;
            return area.Centre() + Vec2(std::cos(angle), std::sin(angle)) * area.Size() / 2.0f;
        };
        const Color faded = color.WithAlpha(0);
        for (float ray = 0; ray < count; ++ray) {
            // Rays start 30 degrees apart and are 0.55 of that wide, so 16.5 degrees are lit and
            // 13.5 stay clear. The colour fades to nothing at the rim.
            mesh.Triangle(area.Centre(), rim(ray), rim(ray + 0.55f), color, faded, faded);
        }
    });
}

}  // namespace gabblo
