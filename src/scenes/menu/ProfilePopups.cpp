/*
 * Builds the two popups that ask for a player's name, one as a welcome and one for a later change.
 * Both share a single layout and differ in their wording and in the field that receives the
 * confirm button.
 */
#include "menu/profile/PopupChangeName.h"
#include "menu/profile/PopupPlayerName.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Widgets.h"

namespace gabblo {
namespace {

// Filled by position in the builders below, and all four fields are strings, so a changed order
// would swap texts without a compile error.
struct NameDialog {
    std::string title, emoji, question, confirm;
};

// Returns the button that saves.
EasyButton& BuildNameDialog(NamePopup& popup, const NameDialog& look) {
    Object& panel = Kit::Dialog(popup, {.title = look.title, .size{1000, 640}, .tone = Palette::pink});
    Kit::Icon(panel, Place::TopLeft({130, -104}, {104, 104}), look.emoji)
        .Owner()
        .Add<Motion>(Motion::Look{.sway = 12, .period = 1.2f});
    Kit::Body(panel, Place::Top({60, -104}, {640, 104}), look.question, 50);

    popup.nameInput = Kit::TextBox(panel, "NameInput", Place::Top({0, -240}, {800, 130}), "Your name");
    Object& box = popup.nameInput->Owner();
    // Clear of the pencil, the name and the placeholder beside its caret alike.
    for (Object* line : {&popup.nameInput->label->Owner(), popup.nameInput->placeholder.Get()})
        line->rect = Place::Fill({.left = 104, .right = 104, .top = 8, .bottom = 8});
    // Sits on the whole box, so a tap anywhere in it counts and not just one on the pencil.
    popup.editButton = box.Add<EasyButton>();
    Kit::Icon(box, Place::Right({-28, 0}, {68, 68}), "✏️");
    Kit::Write(panel, Place::Top({0, -378}, {800, 50}), "Tap to type. Up to 10 characters.", {32, Palette::softInk});

    popup.closeButton = Kit::CloseButton(panel);
    return Kit::Button(panel, "Confirm", Place::Bottom({0, 54}, {460, 128}), {.text = look.confirm});
}

void BuildPlayerName(PopupPlayerName& popup) {
    popup.selectButton = BuildNameDialog(popup, {"Welcome!", "👋", "What's your stage name?", "Let's go!"});
}

void BuildChangeName(PopupChangeName& popup) {
    popup.saveButton = BuildNameDialog(popup, {"Your name", "🌟", "Pick a new stage name", "Save"});
}

}  // namespace

void RegisterProfilePopups() {
    Kit::RegisterPopup(BuildPlayerName);
    Kit::RegisterPopup(BuildChangeName);
}

}  // namespace gabblo
