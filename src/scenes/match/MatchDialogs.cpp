/*
 * Builds the rating dialog and the one that confirms leaving a match, and registers both builders.
 * Each builder creates the widgets and stores them in the popup's fields; what a tap does is left
 * to the popup. Both share one helper for the pair of buttons along the bottom.
 */
#include "scenes/match/MatchDialogs.h"

#include "match/popups/PopupBackHome.h"
#include "match/popups/PopupRateUs.h"
#include "scenes/theme/Kit.h"
#include "scenes/theme/Motion.h"

namespace gabblo {
namespace {

constexpr int starCount = 5;

// One of the two along the bottom of a dialog. `side` is -1 for the left one.
EasyButton& Answer(Object& panel, const std::string& name, float side, const Kit::ButtonLook& look) {
    // The centres lie 230 either side of the middle and the buttons are 420 wide, which leaves a
    // gap of 40 between them.
    return Kit::Button(panel, name, Place::Bottom({side * 230, 56}, {420, 128}), look);
}

void BuildRateUs(PopupRateUs& popup) {
    Object& panel = Kit::Dialog(popup, {.title = "Enjoying Gabblo?", .size{1060, 620}});
    Kit::Body(panel, Place::Top({0, -100}, {920, 80}), "Tap a star to tell us how we sound!", 46);

    popup.starOnSprite = Looks::Star(Palette::yellow);
    // Both sprites must be set before the loop, as every star starts out with the unlit one.
    popup.starOffSprite = Looks::Star({Palette::well, Palette::grey.light, Palette::grey.base});
    Object& row = Kit::Row(panel, "Stars", Place::Centre({0, 10}, {940, 180}), 8);
    for (int i = 1; i <= starCount; ++i) {
        Image& star = Kit::Picture(row, "Star" + std::to_string(i), Place::Sized({176, 176}), popup.starOffSprite);
        // Images and buttons are added in pairs, so one index means the same star in both lists,
        // with index 0 for "Star1". The row needs 5 × 176 + 4 × 8 = 912 of its 940.
        popup.starImages.emplace_back(star);
        popup.starButtons.emplace_back(Kit::MakeTappable(star.Owner()));
        popup.starButtons.back()->enableScaleFX = true;
    }
    popup.btnLater = Answer(panel, "Later", -1, {.text = "Later", .tone = Palette::blue});
    popup.btnRate = Answer(panel, "Rate", 1, {.text = "Rate"});
    popup.btnClose = {Kit::CloseButton(panel)};
}

void BuildBackHome(PopupBackHome& popup) {
    popup.wantsShadow = false;
    // This shade takes the place of the popup's own shadow, and is added before the dialog so that
    // it lies behind it.
    Kit::Shade(popup.Owner());
    Object& panel = Kit::Dialog(popup, {.title = "Leave the match?", .size{1060, 620}, .tone = Palette::orange});
    Kit::Icon(panel, Place::Top({0, -104}, {180, 180}), "🥺").Owner().Add<Motion>(Motion::Look{.sway = 6});
    Kit::Body(panel, Place::Top({0, -306}, {920, 90}), "Your score in this match will be lost.", 46);

    popup.homeButton = Answer(panel, "Leave", -1, {.text = "Home", .icon = Sprites::Emoji("🏠"), .tone = Palette::red});
    popup.closeButton = Answer(panel, "Stay", 1, {.text = "Keep Playing", .textSize = 50});
    popup.btnClose = {Kit::CloseButton(panel)};
}

}  // namespace

void RegisterMatchDialogs() {
    Kit::RegisterPopup(BuildRateUs);
    Kit::RegisterPopup(BuildBackHome);
}

}  // namespace gabblo
