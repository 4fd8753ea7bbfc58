/*
 * Builds the panel with a room's settings: players, rounds, sounds and whether to fill empty
 * seats. Each row has a caption on the left and an equal-sized area on the right, shared out among
 * its choices. Sounds use one button that belongs to a drop-down list instead. All buttons are
 * stored in the view, along with the pictures for selected and normal choices.
 */
#include "scenes/online/ConfigPanel.h"

#include "protocol/OnlinePayload.h"
#include "scenes/theme/Kit.h"

namespace gabblo {
namespace {

constexpr Vec2 choicesSize{400, 96};
constexpr float gap = 10;
constexpr float margin = 24;
// Spreads four rows over the height: (480 - 48 - 96) / 3 = 112. The tops lie at 24, 136, 248 and
// 360, and the last row ends at 456, just one margin above the bottom.
constexpr float rowStep = (configPanelHeight - 2 * margin - choicesSize.y) / 3;
constexpr float radius = 28;

// Returns the place of its choices.
Object& SettingRow(Object& panel, int index, const std::string& caption, const std::string& emoji) {
    // Reads the panel's size while building, so the panel must already have its width. At 680 the
    // row is 632 wide, and 632 - 76 - 410 leaves 146 for the caption.
    const float width = panel.Size().x - 2 * margin;
    Object& row = Kit::Node(panel, caption,
                            Place::Top({0, -margin - rowStep * static_cast<float>(index)}, {width, choicesSize.y}));
    Kit::Icon(row, Place::Left({0, 4}, {60, 60}), emoji);
    Kit::Body(row, Place::Fill({.left = 76, .right = choicesSize.x + gap, .bottom = 8}), caption, 40, Align::Start);
    return Kit::Row(row, "Choices", Place::Right({}, choicesSize), gap);
}

// The view swaps its picture, and it keeps its colour for a guest, who must still read it.
EasyButton& Choice(Object& row, const std::string& text, int ofHowMany) {
    // Counts one gap per choice, the last included, and takes it off again. Two choices get 410 /
    // 2 - 10 = 195 each, and 195 + 10 + 195 fills the 400.
    const float width = (choicesSize.x + gap) / static_cast<float>(ofHowMany) - gap;
    EasyButton& button = Kit::Button(row, text, Place::Sized({width, choicesSize.y}),
                                     {.text = text, .tone = Palette::blue, .textSize = 44, .radius = radius});
    button.enableSpriteFX = false;
    button.enableScaleFX = true;
    button.DownPixel = 0;
    return button;
}

void BuildPackPicker(OnlineConfigView& view, Object& choices) {
    view.packButton = Choice(choices, "Pack", 1);
    view.packText = view.packButton->txt;
    view.packText->style.size = 38;
    view.packText->Owner().rect = Place::Fill({.right = 50});
    Kit::Picture(*view.packButton->Down, "Arrow", Place::Right({}, {44, 44}), Looks::Arrow(1)).Owner().localRotation =
        Euler({0, 0, -90});

    // Three names, for example, give 3 * 106 + 20 = 338, while the buttons and the gaps between
    // them need 308. The other 30 are the border.
    const float height = (choicesSize.y + gap) * OnlinePayload::PackNames.size() + 2 * gap;
    // Added to the setting's row and not to the choices, whose layout would line it up beside the
    // button. It hangs from the button's lower edge and is 15 wider on either side.
    Object& list = Kit::Column(*choices.Parent(), "PackList",
                               Place::TopRight({1.5f * gap, -choicesSize.y}, {choicesSize.x + 3 * gap, height}), gap);
    list.Add<Image>().sprite = Looks::Card();
    list.Add<TouchArea>();
    for (const std::string_view name : OnlinePayload::PackNames) {
        // Uses the view's selected picture, which has to be set before the picker is built.
        view.packOptions.emplace_back(Choice(list, std::string(name), 1))->img->sprite = view.selectedSprite;
    }
    view.packList = list;
    list.SetActive(false);
}

}  // namespace

OnlineConfigView& BuildConfigPanel(Object& parent, RectTransform place) {
    Object& panel = Kit::Picture(parent, "Settings", place, Looks::Well(40)).Owner();
    auto& view = panel.Add<OnlineConfigView>();
    view.selectedSprite = Looks::Chunky(Palette::yellow, radius);
    view.normalSprite = Looks::Chunky(Palette::grey, radius);

    // The index decides where a row stands, not the order of the calls, so the sounds can be built
    // last and still come third.
    Object& slots = SettingRow(panel, 0, "Players", "🥳");
    view.slotButtons = {Choice(slots, "2", 3), Choice(slots, "3", 3), Choice(slots, "4", 3)};
    Object& rounds = SettingRow(panel, 1, "Rounds", "🎤");
    view.roundButtons = {Choice(rounds, "3", 2), Choice(rounds, "5", 2)};
    Object& fill = SettingRow(panel, 3, "Fill seats", "🤖");
    view.fillYes = Choice(fill, "Yes", 2);
    view.fillNo = Choice(fill, "No", 2);

    // Last, so that its list opens over the row below.
    BuildPackPicker(view, SettingRow(panel, 2, "Sounds", "🎵"));

    // Hangs over the panel's lower edge, from 34 below to 18 above it, and so stays clear of the
    // last row, which ends 24 above.
    view.lockedSign = Kit::Picture(panel, "Locked", Place::Bottom({0, -34}, {400, 52}), Looks::Plate()).Owner();
    Kit::Heading(*view.lockedSign, Place::Fill(4), "🔒 Set by the host", 30);
    return view;
}

}  // namespace gabblo
