/*
 * Builds the lobby popup and the popup that waits for players out of shared pieces. BuildSeats and
 * BuildFooter work on a RoomView, so both popups go through them, each with its own placement. The
 * builders store every widget that changes later in the fields of the view or of its seat cells,
 * and leave the changing texts empty.
 */
#include "scenes/online/RoomScreens.h"

#include <array>

#include "online/lobby/PopupFillPlayers.h"
#include "online/lobby/PopupLobby.h"
#include "scenes/online/ConfigPanel.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Pop.h"
#include "scenes/theme/Widgets.h"

namespace gabblo {
namespace {

constexpr Vec2 cellSize{230, 350};
// Four cells and three gaps: 4 * 230 + 3 * 14 = 962. The 4 has to agree with maxRoomSeats and the
// 14 with the gap given to Kit::Row in BuildSeats.
constexpr Vec2 seatRowSize{4 * cellSize.x + 3 * 14, cellSize.y};
constexpr Vec2 actionSize{420, 128};
// Indexed by seat number without a check, so it needs an entry for each of the maxRoomSeats seats.
constexpr std::array seatTones{Palette::blue, Palette::pink, Palette::orange, Palette::purple};

void BuildOccupiedLook(SeatCell& cell, Tone tone) {
    Object& card = Kit::Picture(cell.Owner(), "Player", Place::Fill(), Looks::Card()).Owner();
    card.Add<Pop>(Pop::Look{});
    // The avatar, coins, "YOU" sign and status are all children of this card, so the cell can show
    // or hide them with one object.
    cell.occupiedLook = card;
    cell.avatar = Kit::Avatar(card, Place::Top({0, -18}, {168, 168}), tone);

    cell.ownSeatSign = Kit::Picture(card, "You", Place::TopLeft({-6, 8}, {92, 50}), Looks::Plate()).Owner();
    Kit::Heading(*cell.ownSeatSign, Place::Fill(4), "YOU", 28);

    Kit::Picture(card, "Coin", Place::Bottom({-22, 80}, {36, 36}), Looks::Coin());
    cell.coinsText = Kit::Write(card, Place::Bottom({54, 78}, {100, 40}), {},
                                {.size = 30, .color = Palette::softInk, .align = Align::Start});

    cell.hostSprite = Looks::Chunky(Palette::yellow, 26);
    cell.readySprite = Looks::Chunky(Palette::green, 26);
    cell.notReadySprite = Looks::Chunky(Palette::grey, 26);
    // It starts without a sprite. The cell holds the three pills made above and can swap them as
    // the status changes.
    cell.statusPill = Kit::Picture(card, "Status", Place::Bottom({0, 12}, {204, 62}), nullptr);
    cell.statusText = Kit::Heading(cell.statusPill->Owner(), Place::Fill({12, 12, 2, 12}), {}, 30);
}

SeatCell& BuildSeat(Object& row, int number) {
    Object& well = Kit::Picture(row, "Seat" + std::to_string(number), Place::Sized(cellSize), Looks::Well()).Owner();
    Object& ring =
        Kit::Picture(well, "Empty", Place::Top({0, -30}, {144, 144}), Looks::Flat(Palette::paper, Looks::round))
            .Owner();
    Kit::Write(ring, Place::Fill(), "?", {.size = 92, .color = Palette::grey.base});
    // The phases 0, 0.2, 0.4 and so on keep the question marks of neighbouring seats from swaying
    // in step.
    ring.Add<Motion>(Motion::Look{.sway = 8, .phase = 0.2f * static_cast<float>(number)});

    // Must exist before BuildOccupiedLook, which hangs the card on the cell's owner and fills in
    // the cell's fields.
    auto& cell = well.Add<SeatCell>();
    cell.avatarDatabase = CharacterAvatarDatabase::Shared();
    BuildOccupiedLook(cell, seatTones[number]);
    // A child of the well and not of the card, so hiding occupiedLook does not hide the name.
    cell.nameText = Kit::Write(well, Place::Top({0, -186}, {206, 48}), {}, {.size = 36, .color = Palette::ink});
    return cell;
}

void BuildSeats(RoomView& view, Object& panel, RectTransform place) {
    Object& row = Kit::Row(panel, "Seats", place, 14);
    // Appends, so seatCells[i] is seat i only if the list was empty before.
    for (int i = 0; i < maxRoomSeats; ++i) view.seatCells.emplace_back(BuildSeat(row, i));
}

void BuildFooter(RoomView& view, Object& panel, RectTransform messagePlace) {
    view.leaveButton = Kit::Button(panel, "Leave", Place::BottomLeft({50, 46}, {320, actionSize.y}),
                                   {"Leave", Sprites::Emoji("🚪"), Palette::red, 50});
    view.messageText = Kit::Write(panel, messagePlace, {}, {.size = 48, .color = Palette::pink.dark});
    view.messageText->Owner().Add<Pop>(Pop::Look{}).watched = view.messageText;
}

void BuildCodeBar(PopupLobby& lobby, Object& panel) {
    Object& bar =
        Kit::Picture(panel, "Code", Place::TopLeft({50, -96}, {seatRowSize.x, 110}), Looks::Flat(Palette::ink, 36))
            .Owner();
    lobby.codeText = Kit::Write(bar, Place::Fill({.left = 40, .right = 280}), {},
                                {.size = 70, .color = Palette::yellow.light, .align = Align::Start});
    lobby.copyButton =
        Kit::Button(bar, "Copy", Place::Right({-8, 0}, {250, 96}), {"Copy", Sprites::Emoji("📋"), Palette::blue, 42});
}

void BuildLobby(PopupLobby& lobby) {
    Object& panel = Kit::Dialog(lobby, {.title = "Party Room", .size{1790, 790}});
    BuildCodeBar(lobby, panel);
    BuildSeats(lobby, panel, Place::TopLeft({50, -226}, seatRowSize));
    // Leave ends at 370 and the action button starts at 1320 in the 1790-wide panel. Moving the
    // message 50 to the left centres it between them, from 405 to 1285.
    BuildFooter(lobby, panel, Place::Bottom({-50, 70}, {880, 90}));

    // The blocker reuses this rectangle to cover the settings exactly. As a raycast target it
    // takes the presses meant for them while imgBlock is active.
    const RectTransform settings = Place::TopRight({-50, -96}, {700, configPanelHeight});
    lobby.configView = BuildConfigPanel(panel, settings);
    Image& blocker = Kit::Picture(panel, "Blocker", settings, Looks::Plate(40));
    blocker.raycastTarget = true;
    Kit::BusyDots(blocker.Owner(), Place::Centre({}, {400, 80}));
    lobby.imgBlock = blocker.Owner();

    // Start and Ready share one place, so only one of them should be visible at a time.
    const RectTransform action = Place::BottomRight({-50, 46}, actionSize);
    lobby.startButton = Kit::Button(panel, "Start", action, {.text = "START"});
    lobby.readyButton = Kit::Button(panel, "Ready", action, {.text = "READY"});
}

void BuildFillPlayers(PopupFillPlayers& view) {
    Object& panel = Kit::Dialog(view, {.title = "Finding Players", .size{1160, 700}, .tone = Palette::orange});
    BuildSeats(view, panel, Place::Top({0, -104}, seatRowSize));
    Kit::BusyDots(panel, Place::Bottom({0, 140}, {300, 70}));
    BuildFooter(view, panel, Place::Bottom({0, 52}, {400, 70}));
}

}  // namespace

void RegisterRoomScreens() {
    Kit::RegisterPopup(BuildLobby);
    Kit::RegisterPopup(BuildFillPlayers);
}

}  // namespace gabblo
