/*
 * Builds the settings popup, with its two switches, a button to restore purchases and the app's
 * name and version, and registers it.
 */
#include "engine/platform/AppInfo.h"
#include "menu/home/SettingsPopup.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/theme/Widgets.h"

namespace gabblo {
namespace {

UIToggleSwitch& AddSwitch(Object& panel, const std::string& name, const std::string& emoji, float top) {
    // The name serves as caption, as the toggle's node name and, with a suffix, as the row's. The
    // first row covers 110 to 246 from the top and the next starts at 266, so a third would run
    // into the restore button at 444.
    Object& row = Kit::Picture(panel, name + "Row", Place::Top({0, -top}, {780, 136}), Looks::Well(36)).Owner();
    Kit::Icon(row, Place::Left({28, 0}, {88, 88}), emoji);
    Kit::Body(row, Place::Left({144, 0}, {380, 100}), name, 54, Align::Start);
    return Kit::Toggle(row, name, Place::Right({-26, 0}, {190, 96}));
}

void BuildSettings(SettingsPopup& popup) {
    Object& panel = DismissableDialog(popup, {.title = "Settings", .size{920, 680}, .tone = Palette::blue});
    popup.musicToggle = AddSwitch(panel, "Music", "🎵", 110);
    popup.hapticsToggle = AddSwitch(panel, "Vibration", "📳", 266);
    popup.btnRestorePurchase = Kit::Button(panel, "Restore", Place::Bottom({0, 112}, {620, 124}),
                                           {.text = "Restore Purchases", .tone = Palette::purple, .textSize = 48});
    // Starting from a std::string makes the plus signs join text even where both parts are plain
    // character pointers.
    Kit::Write(panel, Place::Bottom({0, 42}, {600, 50}), std::string(AppInfo::name) + " " + AppInfo::version,
               {30, Palette::softInk});
}

}  // namespace

void RegisterSettingsPopup() {
    Kit::RegisterPopup(BuildSettings);
}

}  // namespace gabblo
