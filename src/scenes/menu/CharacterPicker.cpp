/*
 * Builds the popup in which the player picks a character: a preview that can be turned on the left
 * with the select button below it, and a scrolling grid on the right. The grid starts empty;
 * CharacterSelectPopup gets BuildCell as the template of a slot and slotRoot as the place for the
 * slots. A cell carries all its marks from the start, and its CharacterSlotButton holds a handle
 * to each.
 */
#include "engine/ui/ScrollView.h"
#include "menu/characters/CharacterSelectPopup.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Widgets.h"

namespace gabblo {
namespace {

// Both badges of a cell get this same place, so they are meant to be shown one at a time.
Object& AddBadge(Object& cell, std::string name, Tone tone, Sprite icon) {
    const RectTransform place = Place::Bottom({0, -8}, {160, 58});
    Object& badge = Kit::Picture(cell, std::move(name), place, Looks::Chunky(tone, Looks::round)).Owner();
    Kit::Picture(badge, "Icon", Place::Left({10, 3}, {40, 40}), std::move(icon));
    return badge;
}

Label& AddBadgeText(Object& badge, std::string text) {
    // The text starts at 50, where the icon ends: 10 + 40.
    return Kit::Heading(badge, Place::Fill({.left = 50, .right = 14, .bottom = 6}), std::move(text), 34);
}

void BuildCell(Object& object) {
    auto& cell = object.Add<CharacterSlotButton>();
    cell.button = Kit::MakeTappable(object);
    cell.button->enableScaleFX = true;

    Kit::Picture(object, "Card", Place::Fill(), Looks::Card());
    // Reaches 8 beyond the card on each side and is added after it, so it covers the card and
    // shows as a rim around it. The avatar, the badges and the tick are added later and stay on
    // top.
    cell.glow = Kit::Picture(object, "Glow", Place::Fill(-8), Looks::Chunky(Palette::yellow, 34)).Owner();
    cell.avatarImage = Kit::Avatar(object, Place::Top({0, -12}, {160, 160}), Palette::blue);

    cell.adsBadge = AddBadge(object, "AdBadge", Palette::pink, Sprites::Emoji("📺"));
    AddBadgeText(*cell.adsBadge, "AD");
    cell.coinBadge = AddBadge(object, "Price", Palette::purple, Looks::Coin());
    cell.coinPriceLabel = AddBadgeText(*cell.coinBadge, {});

    const Sprite disc = Looks::Chunky(Palette::green, Looks::round);
    cell.tick = Kit::Picture(object, "Equipped", Place::TopRight({12, 12}, {62, 64}), disc).Owner();
    Kit::Picture(*cell.tick, "Tick", Place::Centre({0, 3}, {38, 38}), Looks::Tick());
}

void AddGrid(Object& panel, CharacterSelectPopup& popup) {
    const RectTransform place = Place::Fill({.left = 650, .right = 44, .top = 88, .bottom = 48});
    Object& well = Kit::Picture(panel, "Well", place, Looks::Well(36)).Owner();
    popup.slotRoot = Kit::Scroller(well, "Grid", Place::Fill()).content;
    popup.slotPrefab = BuildCell;

    auto& grid = popup.slotRoot->Add<GridLayout>();
    grid.cellSize = {190, 192};
    grid.spacing = {24, 26};
    grid.padding = {20, 24};
    // Four cells, three gaps and the padding on both sides take 760 + 72 + 40 = 872 of the well's
    // 1600 - 650 - 44 = 906. A fifth column would not fit.
    grid.columns = 4;
    grid.fitContent = true;
}

void AddPreview(Object& panel, CharacterSelectPopup& popup) {
    const Sprite sky = Sprites::Box(
        {.fill = {Palette::blue.light, Palette::blue.base}, .radius = 36, .outline = 5, .outlineColor = Palette::ink});
    Object& window = Kit::Picture(panel, "Window", Place::TopLeft({44, -88}, {580, 540}), sky).Owner();
    Image& rays = Kit::Picture(window, "Rays", Place::Centre({}, {530, 530}), Rays(Palette::white));
    rays.Owner().Add<Motion>(Motion::Look{.spin = 10});

    // Has no picture yet; the rays are added before it and lie behind.
    Image& preview = Kit::Picture(window, "Preview", Place::Centre({0, 12}, {520, 520}), nullptr);
    // Without this the picture would not receive the drag that turns the character.
    preview.raycastTarget = true;
    popup.previewRotator = preview.Owner().Add<CharacterPreviewRotator>();
    Kit::Heading(window, Place::BottomRight({-20, 10}, {220, 44}), "Drag to turn", 28, Align::End);
    popup.coinText = CoinCounter(panel, Place::TopLeft({60, 30}, {290, 84}));
}

void BuildPicker(CharacterSelectPopup& popup) {
    Object& panel = DismissableDialog(popup, {.title = "Pick your star", .size{1600, 816}, .tone = Palette::yellow});
    popup.database = CharacterAvatarDatabase::Shared();
    AddPreview(panel, popup);
    AddGrid(panel, popup);

    popup.selectButton = Kit::Button(panel, "Select", Place::BottomLeft({44, 46}, {580, 124}), {});
    // The popup holds two faces for this button, green and orange, and a pressed sprite in a
    // single tone would not match both.
    popup.selectButton->pressedSprite = nullptr;
    popup.selectSprite = Looks::Chunky(Palette::green);
    popup.adsSprite = Looks::Chunky(Palette::orange);
}

}  // namespace

void RegisterCharacterPicker() {
    Kit::RegisterPopup(BuildPicker);
}

}  // namespace gabblo
