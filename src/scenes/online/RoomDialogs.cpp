/*
 * Builds four popups from Kit widgets and registers their builders. Each builder receives the
 * popup component, puts a dialog panel on it and stores the widgets that the popup works with in
 * the popup's fields. No click handler is attached here, so what a press does is up to the popup.
 */
#include "scenes/online/RoomDialogs.h"

#include "online/lobby/PopupCustomRoom.h"
#include "online/lobby/PopupJoinCode.h"
#include "online/lobby/PopupNotification.h"
#include "online/lobby/PopupRoomSettings.h"
#include "scenes/online/ConfigPanel.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Widgets.h"

namespace gabblo {
namespace {

struct Way {
    const char* name;
    const char* emoji;
    const char* hint;
    Tone tone;
    // Besides choosing the half of the panel, it gives the two icons different phases, -0.25 and
    // 0.25.
    float side;  // -1 is the left
};

EasyButton& BuildWay(Object& panel, const Way& way) {
    // The cards are 500 wide with centres at -270 and 270, which leaves 40 between them and 70 to
    // each edge of the 1180-wide panel.
    EasyButton& card =
        Kit::Button(panel, way.name, Place::Bottom({way.side * 270, 60}, {500, 470}), {.tone = way.tone, .radius = 48});
    // Icon and texts are children of Down, not of the button itself, so they follow whatever is
    // done to Down.
    Object& face = *card.Down;
    Kit::Icon(face, Place::Top({0, -40}, {210, 210}), way.emoji)
        .Owner()
        .Add<Motion>(Motion::Look{.bob = 6, .sway = 5, .phase = way.side / 4});
    Kit::Heading(face, Place::Bottom({0, 84}, {440, 90}), way.name, 76);
    Kit::Heading(face, Place::Bottom({0, 28}, {440, 54}), way.hint, 36);
    return card;
}

void BuildCustomRoom(PopupCustomRoom& popup) {
    Object& panel = Kit::Dialog(popup, {.title = "Custom Room", .size{1180, 720}});
    Kit::Body(panel, Place::Top({0, -92}, {1000, 76}), "Make some noise with your friends!", 46);
    popup.createButton = BuildWay(panel, {"Create", "🎉", "Host a new room", Palette::pink, -1});
    popup.joinButton = BuildWay(panel, {"Join", "🔑", "Use a friend's code", Palette::blue, 1});
    popup.btnClose = {Kit::CloseButton(panel)};
}

void BuildRoomSettings(PopupRoomSettings& popup) {
    Object& panel = Kit::Dialog(popup, {.title = "Room Settings", .size{940, 780}, .tone = Palette::pink});
    popup.configView = BuildConfigPanel(panel, Place::Top({0, -96}, {820, configPanelHeight}));
    popup.createButton = Kit::Button(panel, "Create", Place::Bottom({0, 48}, {480, 128}), {.text = "Create"});
    popup.btnClose = {Kit::CloseButton(panel)};
}

void BuildJoinCode(PopupJoinCode& popup) {
    Object& panel = Kit::Dialog(popup, {.title = "Join a Room", .size{1060, 600}, .tone = Palette::blue});
    Kit::Body(panel, Place::Top({0, -100}, {920, 80}), "Ask the host for the room code.", 46);
    // The box takes 70 to 680 of the 1060-wide panel and Paste 704 to 990. Their tops differ by 10
    // because their heights differ by 20, which puts both on one centre line.
    popup.codeInput = Kit::TextBox(panel, "Code", Place::TopLeft({70, -206}, {610, 150}), "CODE");
    popup.pasteButton = Kit::Button(panel, "Paste", Place::TopRight({-70, -216}, {286, 130}),
                                    {"Paste", Sprites::Emoji("📋"), Palette::purple, 44});
    popup.enterButton = Kit::Button(panel, "Enter", Place::Bottom({0, 60}, {480, 128}), {.text = "Enter"});
    popup.btnClose = {Kit::CloseButton(panel)};
}

void BuildNotification(PopupNotification& popup) {
    // It lies over another dialog, which the scene's shadow does not dim.
    Kit::Shade(popup.Owner());
    Object& panel = Kit::Dialog(popup, {.size{860, 400}});
    popup.messageText = Kit::Body(panel, Place::Top({0, -60}, {740, 140}), {}, 58);
    // The dots and the OK button occupy the same spot, so the popup should show one at a time.
    popup.busySign = Kit::BusyDots(panel, Place::Bottom({0, 84}, {400, 80}));
    popup.okButton = Kit::Button(panel, "OK", Place::Bottom({0, 56}, {360, 120}), {.text = "OK"});
    popup.btnClose = {Kit::CloseButton(panel)};
}

}  // namespace

void RegisterRoomDialogs() {
    // No name is passed, so the popup type in each builder's parameter is what tells the templates
    // apart.
    Kit::RegisterPopup(BuildCustomRoom);
    Kit::RegisterPopup(BuildRoomSettings);
    Kit::RegisterPopup(BuildJoinCode);
    Kit::RegisterPopup(BuildNotification);
}

}  // namespace gabblo
