/*
 * Builds the lobby, where seats fill up, and the versus popup, where two duellists face each other
 * above a strip of topics. Both builders lay out the controls and store them in the popup's
 * fields, leaving names, avatars and texts empty. Seats and topic cards are passed on as builder
 * functions, so that they can be made when needed. In the versus popup the searching message and
 * the topic strip share a place, and one component links their opacity so that the message goes as
 * the strip comes.
 */
#include "menu/matchmaking/MatchmakingPopup.h"
#include "menu/matchmaking/VersusPopup.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Pop.h"
#include "scenes/theme/Widgets.h"

namespace gabblo {
namespace {

EasyButton& AddCancel(Object& parent, RectTransform place) {
    return Kit::Button(parent, "Cancel", place, {.text = "Cancel", .tone = Palette::red});
}

// The lobby

void BuildSeat(Object& object) {
    object.rect = Place::Sized({290, 320});
    auto& seat = object.Add<LobbySlotItem>();

    // The empty and filled looks both cover the whole seat, and neither is hidden here. Whoever
    // fills a seat has to show one and hide the other.
    seat.emptyState = Kit::Picture(object, "Empty", Place::Fill(), Looks::Well(32)).Owner();
    Kit::Write(*seat.emptyState, Place::Centre({0, 34}, {200, 200}), "?", {150, Palette::grey.base})
        .Owner()
        .Add<Motion>(Motion::Look{.sway = 8, .period = 1.4f});
    Kit::Write(*seat.emptyState, Place::Bottom({0, 30}, {250, 56}), "Waiting...", {36, Palette::softInk});

    Object& filled = Kit::Picture(object, "Filled", Place::Fill(), Looks::Card()).Owner();
    seat.filledState = filled;
    seat.avatarImage = Kit::Avatar(filled, Place::Top({0, -24}, {204, 204}), Palette::blue);
    seat.nameText = Kit::Write(filled, Place::Bottom({0, 24}, {256, 62}), {}, {42, Palette::ink});

    const Sprite ribbon = Looks::Chunky(Palette::yellow, Looks::round);
    seat.youBadge = Kit::Picture(filled, "You", Place::TopLeft({-14, 18}, {124, 62}), ribbon).Owner();
    Kit::Heading(*seat.youBadge, Place::Fill({.bottom = 6}), "YOU", 34);
    seat.kickButton = Kit::Picture(filled, "Kick", Place::TopRight({-16, -16}, {30, 30}), Looks::Cross()).Owner();
    seat.kickButton->Get<Image>()->color = Palette::white.WithAlpha(0.25f);
}

void BuildLobby(MatchmakingPopup& popup) {
    popup.wantsShadow = false;
    Object& panel = Kit::Dialog(popup, {.title = "Lobby", .size{1420, 790}, .tone = Palette::blue});
    Object& fitted = Kit::Node(popup.Owner(), "Fit");
    // The dialog creates its panel under the popup, so the panel is moved below the extra node
    // afterwards. The fitting component thus sits on a parent of the panel and not on the panel
    // itself.
    panel.SetParent(fitted);
    popup.safeFit = fitted.Add<PopupSafeFit>();
    popup.safeFit->restPoseRoot = panel;

    const auto corner = [](Align align) { return TextStyle{.size = 36, .color = Palette::softInk, .align = align}; };
    popup.roomCodeText = Kit::Write(panel, Place::TopLeft({70, -78}, {400, 50}), {}, corner(Align::Start));
    popup.counterText = Kit::Write(panel, Place::TopRight({-70, -78}, {400, 50}), {}, corner(Align::End));

    // Four seats of 290 with three gaps of 36 take 1268 of the 1300 units. A higher maxSlots needs
    // narrower seats or a wider row.
    popup.slotRoot = Kit::Row(panel, "Seats", Place::Top({0, -150}, {1300, 320}), 36);
    popup.slotPrefab = BuildSeat;
    popup.maxSlots = 4;

    // Distances run down from the panel's top: the seats end at 470, the status covers 484 to 554
    // and the bar 560 to 610. The cancel button begins at 634, so there is little room to make any
    // of them taller.
    popup.statusText = Kit::Body(panel, Place::Top({0, -484}, {900, 70}), {}, 48);
    popup.progressFill = Kit::ProgressBar(panel, "Progress", Place::Top({0, -560}, {900, 50}), Palette::green);
    // The bar reaches 450 to the left of the centre and this icon ends at 468, which leaves 18
    // between them.
    popup.spinner = Kit::Icon(panel, Place::Top({-510, -530}, {84, 84}), "🔍").Owner();
    popup.spinner->Add<Motion>(Motion::Look{.bob = 8, .sway = 14, .period = 1});
    popup.cancelButton = AddCancel(panel, Place::Bottom({0, 46}, {360, 110}));
}

// The versus popup

// Fades its object out as another group fades in.
class GivesWayTo : public Component {
public:
    // Has to be set before the first late update, which reads it each time. The owner needs a
    // CanvasGroup of its own as well.
    Handle<CanvasGroup> other;

protected:
    // The factor 3 clears this group well before the other is solid: at 0.1 it still shows 0.7,
    // and from a third upwards it is gone.
    void OnLateUpdate() override { Owner().Get<CanvasGroup>()->alpha = Clamp01(1 - 3 * other->alpha); }
};

VersusSlotItem& AddDuellist(Object& row, std::string name, float side, Tone tone) {
    // With centres at 400 to either side and a width of 440, the cards' inner edges lie 180 from
    // the middle. The star between them reaches 160, so they stay 20 apart.
    Object& object = Kit::Node(row, std::move(name), Place::Centre({side * 400, 0}, {440, 400}));
    Object& card = Kit::Picture(object, "Card", Place::Fill(), Looks::Chunky(tone, 56)).Owner();
    // The motion belongs to the card inside the slot, so the slot's own object keeps its place.
    // Phases of -0.25 and 0.25 keep the two cards from moving in step.
    card.Add<Motion>(Motion::Look{.bob = 5, .sway = 1.5f, .phase = side / 4});

    auto& slot = object.Add<VersusSlotItem>();
    slot.iconImage = Kit::Avatar(card, Place::Top({0, -24}, {264, 264}), Palette::yellow);
    slot.nameText = Kit::Heading(card, Place::Bottom({0, 28}, {390, 80}), {}, 58);
    return slot;
}

void BuildTopicCard(Object& object) {
    object.rect = Place::Sized({236, 216});
    auto& card = object.Add<VersusSlotItem>();
    Kit::Picture(object, "Card", Place::Fill(), Looks::Card());
    // Added after the card and before the icon and the name, so the glow covers the plain card but
    // not what is written on it. The inset of -3 lets it stand out by 3 on each side.
    card.winnerGlow = Kit::Picture(object, "Winner", Place::Fill(-3), Looks::Chunky(Palette::yellow)).Owner();
    card.iconImage = Kit::Picture(object, "Icon", Place::Top({0, -18}, {112, 112}), nullptr);
    card.nameText = Kit::Body(object, Place::Bottom({0, 16}, {212, 68}), {}, 32);
}

void AddTopicStrip(Object& panel, VersusPopup& popup) {
    Object& machine = Kit::Picture(panel, "Topics", Place::Centre({0, -120}, {1460, 300}), Looks::Plate(48)).Owner();
    popup.topicRowCanvasGroup = machine.Add<CanvasGroup>();

    Object& window = Kit::Node(machine, "Window", Place::Fill({.left = 24, .right = 24}));
    // Clips the cards to the window. The pointers below are children of the plate instead, or
    // their outer halves would be cut off.
    window.Add<RectClip>();
    popup.topicRow = window.Add<TopicStrip>();
    popup.topicRow->topicTrack = Kit::Node(window, "Track", Place::Left({}, {}));
    popup.topicRow->topicSlotPrefab = BuildTopicCard;
    popup.topicRow->topicSpacing = 44;

    // The first pass puts a pointer above the strip and turns the right-facing arrow by -90
    // degrees to point down; the second puts one below, pointing up. Their centres lie 10 outside
    // the plate, which is 300 high.
    for (const float side : {1.0f, -1.0f}) {
        Image& pointer = Kit::Picture(machine, "Pointer", Place::Centre({0, side * 160}, {70, 70}), Looks::Arrow(1));
        pointer.color = Palette::yellow.light;
        pointer.Owner().localRotation = Euler({0, 0, -90 * side});
    }
}

void BuildVersus(VersusPopup& popup) {
    popup.wantsShadow = false;
    popup.Owner().Add<TouchArea>();
    Object& panel = Kit::Node(popup.Owner(), "Panel", Place::Centre({}, {1920, 1080}));
    popup.panel = panel;

    Object& row = Kit::Node(panel, "Duel", Place::Centre({0, 60}, {1300, 400}));
    popup.versusRow = row;
    // At 60 the row spans -140 to 260 and overlaps the topic strip, which spans -270 to 30.
    // Centred at 290 it spans 90 to 490 and clears the upper pointer, whose top is at 75.
    popup.raisedY = 290;
    popup.playerSlot = AddDuellist(row, "Player", -1, Palette::blue);
    popup.botSlot = AddDuellist(row, "Opponent", 1, Palette::red);
    Object& star = Kit::Picture(row, "Star", Place::Centre({0, 10}, {320, 320}), Looks::Star(Palette::yellow)).Owner();
    star.Add<Motion>(Motion::Look{.sway = 6, .period = 1.2f});
    Kit::Heading(star, Place::Centre({0, -16}, {220, 140}), "VS", 104);

    AddTopicStrip(panel, popup);
    Object& searching = Kit::Node(panel, "Searching", Place::Centre({0, -270}, {1000, 170}));
    searching.Add<CanvasGroup>();
    // Needs the group that AddTopicStrip stores, so the strip has to be built first.
    searching.Add<GivesWayTo>().other = popup.topicRowCanvasGroup;
    Kit::Heading(searching, Place::Top({}, {1000, 90}), "Finding your rival", 62);
    Kit::BusyDots(searching, Place::Bottom({}, {400, 60}));

    popup.topicNameText = Kit::Heading(panel, Place::Centre({0, -350}, {1200, 96}), {}, 76);
    popup.topicNameText->Owner().Add<Pop>(Pop::Look{}).watched = popup.topicNameText;
    // Hangs from the popup and not from the 1920 by 1080 panel, so it keeps to the popup's own
    // corner and does not follow the panel when that moves.
    popup.cancelButton = AddCancel(popup.Owner(), Place::TopLeft({40, -36}, {250, 104}));
}

}  // namespace

void RegisterMatchmakingPopups() {
    Kit::RegisterPopup(BuildLobby);
    Kit::RegisterPopup(BuildVersus);
}

}  // namespace gabblo
