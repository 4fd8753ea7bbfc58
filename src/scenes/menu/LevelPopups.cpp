/*
 * Builds two popups, the paged level picker and the notice that new modes are open, and hands
 * their builders to the kit. Each builder receives a popup component, hangs controls beneath it
 * and stores them in the component's fields. The picker gets one fixed page of cells, with arrows
 * and page dots around it. Which level a cell stands for is not decided here, so a cell is given
 * the art for all its states at once.
 */
#include "menu/levels/LevelSelectPopup.h"
#include "menu/levels/PopupOneVsOneUnlocked.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Pop.h"
#include "scenes/theme/Widgets.h"

namespace gabblo {
namespace {

constexpr int cellsPerPage = 8;
constexpr float cellRadius = 48;
constexpr float cellSize = 216;

// A chunky square with an emblem under the number.
Sprite CellSprite(Tone tone, Sprite emblem, float size = cellSize) {
    // The chunky body is made once and captured with the emblem, so drawing does not build it
    // again. Y grows upwards: the emblem sits 46 below the centre, while the label that AddCell
    // adds sits 36 above it.
    const auto draw = [body = Looks::Chunky(tone, cellRadius), emblem](UiMesh& mesh, Rect area) {
        body->draw(mesh, area);
        emblem->draw(mesh, Rect::Centred(area.Centre() - Vec2(0, 46), Vec2(66)));
    };
    return std::make_shared<SpriteData>(SpriteData{.draw = draw, .nativeSize = Vec2(size)});
}

LevelButton& AddCell(Object& grid, int position) {
    Object& object = Kit::Node(grid, "Level" + std::to_string(position), Place::Sized(Vec2(cellSize)));
    auto& cell = object.Add<LevelButton>();
    cell.button = Kit::MakeTappable(object);
    cell.button->enableScaleFX = true;
    cell.completed.sprite = CellSprite(Palette::blue, Looks::Star(Palette::yellow));
    // The current level's native size is 236 against 216 for the other two states.
    cell.current.sprite = CellSprite(Palette::green, Looks::Arrow(1), cellSize + 20);
    cell.locked.sprite = CellSprite(Palette::grey, Sprites::Emoji("🔒"));

    const RectTransform square = Place::Centre({}, Vec2(cellSize));
    // The rays come first among the children so that the slot, the gift and the number lie over
    // them. A negative inset grows the area: 110 beyond each side of a 216 cell makes it 436
    // across.
    cell.featureUnlockSpin = Kit::Picture(object, "Rays", Place::Fill(-110), Rays(Palette::yellow.base)).Owner();
    cell.slotImage = Kit::Picture(object, "Slot", square, nullptr);
    cell.featureUnlockImage = Kit::Picture(object, "Gift", square, CellSprite(Palette::yellow, Sprites::Emoji("🎁")));
    cell.label = Kit::Heading(object, Place::Centre({0, 36}, {190, 110}), {}, 92);

    TextStyle title = Looks::Heading(36);
    title.outline = 7;
    title.outlineColor = Palette::pink.dark;
    cell.featureUnlockTitle = Kit::Write(object, Place::Top({0, 26}, {270, 52}), "NEW MODES!", title);
    cell.featureUnlockTitle->Owner().Add<Motion>(Motion::Look{.sway = 4, .period = 1.2f});
    return cell;
}

EasyButton& AddArrow(Object& panel, std::string name, float side) {
    // One sign sets both the place and the direction. The panel is 1240 wide, so 620 centres each
    // arrow on its left or right edge.
    return Kit::RoundButton(panel, std::move(name), Place::Centre({side * 620, 0}, {124, 130}), Looks::Arrow(side),
                            Palette::orange);
}

void BuildLevelSelect(LevelSelectPopup& popup) {
    Object& panel = DismissableDialog(popup, {.title = "Choose a level", .size{1240, 740}, .tone = Palette::green});
    auto& grid = Kit::Node(panel, "Levels", Place::Centre({0, 0}, {1040, 500})).Add<GridLayout>();
    grid.cellSize = Vec2(cellSize);
    grid.spacing = {46, 44};
    // Eight cells make two rows of four: 4 * 216 + 3 * 46 = 1002 wide and 2 * 216 + 44 = 476 high,
    // which fits the 1040 by 500 area. A change to the cell count, size or spacing has to keep
    // within it.
    grid.columns = cellsPerPage / 2;
    grid.alignment = {0.5f, 1};
    for (int i = 0; i < cellsPerPage; ++i) popup.slots.emplace_back(AddCell(grid.Owner(), i));

    popup.previousPageButton = AddArrow(panel, "Previous", -1);
    popup.nextPageButton = AddArrow(panel, "Next", 1);
    popup.pageDots = Kit::Dots(panel, Place::Bottom({0, 58}, {900, 40}));
}

void BuildModesUnlocked(PopupOneVsOneUnlocked& popup) {
    Object& panel = Kit::Dialog(popup, {.title = "New modes unlocked!", .size{1120, 680}, .tone = Palette::orange});
    Kit::Body(panel, Place::Top({0, -92}, {980, 80}), "The crowd loves you. Now take on the world!", 44);

    const std::tuple<const char*, const char*, Tone> modes[] = {
        {"🌍", "1 VS 1", Palette::blue}, {"🎉", "Custom Room", Palette::pink}, {"🐼", "Characters", Palette::yellow}};
    Object& row = Kit::Row(panel, "Modes", Place::Top({0, -190}, {1000, 270}), 30);
    float delay = 0.1f;
    for (const auto& [emoji, name, tone] : modes) {
        Object& card = Kit::Picture(row, "Mode", Place::Sized({300, 264}), Looks::Chunky(tone, 40)).Owner();
        // The delay grows before it is used, so the cards pop in one after another at 0.22, 0.34
        // and 0.46.
        card.Add<Pop>(Pop::Look{.from = 0, .delay = delay += 0.12f});
        const RectTransform above = Place::Centre({0, 38}, {250, 250});
        Kit::Picture(card, "Rays", above, Rays(Palette::white)).Owner().Add<Motion>(Motion::Look{.spin = 24});
        Kit::Icon(card, Place::Centre({0, 38}, {136, 136}), emoji);
        Kit::Heading(card, Place::Bottom({0, 26}, {272, 60}), name, 42);
    }
    popup.tryNowButton = Kit::Button(panel, "TryNow", Place::Bottom({0, 54}, {460, 128}), {.text = "Try now"});
    popup.btnClose = {Kit::CloseButton(panel)};
}

}  // namespace

void RegisterLevelPopups() {
    Kit::RegisterPopup(BuildLevelSelect);
    Kit::RegisterPopup(BuildModesUnlocked);
}

}  // namespace gabblo
