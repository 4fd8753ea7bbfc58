/*
 * Builds the overlays that can cover any scene and registers them, so that each is constructed on
 * demand and not at start-up. Plain templates are registered under a path or key and receive a
 * bare object to fill; popup builders receive their popup component. The offline message appears
 * both in a popup the player can close and in a guard notice without a button, and both draw on
 * the same Problem text.
 */
#include "scenes/common/Overlays.h"

#include "scenes/theme/Logo.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Widgets.h"
#include "ui/overlays/LoadingManager.h"
#include "ui/overlays/PopupNoConnect.h"
#include "ui/overlays/PopupRelax.h"
#include "ui/service/PopupService.h"

namespace gabblo {
namespace {

struct Problem {
    const char* title;
    const char* emoji;
    const char* advice;
};

constexpr Problem offline{"No connection", "📡", "Check your network.\nThe game goes on as soon as you are back."};
constexpr Problem adsBlocked{"Ads are blocked", "🚧",
                             "Please turn off your ad blocker or private DNS to keep playing."};

Kit::DialogLook LookOf(const Problem& problem) {
    return {.title = problem.title, .size{1060, 600}, .tone = Palette::orange};
}

// Shared by the closable popup and the guard notices, so a change of layout here shows in both. It
// fits the 600 high panel that LookOf asks for.
void Explain(Object& panel, const Problem& problem) {
    Kit::Icon(panel, Place::Top({0, -105}, {170, 170}), problem.emoji).Owner().Add<Motion>(Motion::Look{.sway = 7});
    Kit::Body(panel, Place::Top({0, -290}, {920, 130}), problem.advice);
    Kit::BusyDots(panel, Place::Bottom({0, 70}, {400, 70}));
}

void BuildLoadingOverlay(Object& root) {
    Object& canvas = Kit::ScreenCanvas(root, "Canvas", 50);
    Object& panel = Kit::Backdrop(canvas);
    panel.Add<TouchArea>();
    Kit::Logo(panel, Place::Centre({0, 110}, {900, 285}));
    Kit::BusyDots(panel, Place::Centre({0, -150}, {500, 90}));

    auto& manager = root.Add<LoadingManager>();
    // The manager gets the whole canvas and, separately, a group on the panel inside it.
    manager.loadingCanvas = canvas.Get<Canvas>();
    manager.panelGroup = panel.Add<CanvasGroup>();
}

void BuildCurtain(PopupRelax& popup) {
    Object& backdrop = Kit::Backdrop(popup.Owner(), Palette::blue);
    backdrop.Add<TouchArea>();
    Kit::Icon(backdrop, Place::Centre({0, 150}, {250, 250}), "🍵")
        .Owner()
        .Add<Motion>(Motion::Look{.bob = 10, .sway = 5});
    popup.messageLabel = Kit::Heading(backdrop, Place::Centre({0, -90}, {1500, 130}), "Rest your voice...", 92);
    Kit::Heading(backdrop, Place::Centre({0, -200}, {1200, 70}), "A short ad is on its way", 46);
}

void BuildNoConnect(PopupNoConnect& popup) {
    Object& panel = Kit::Dialog(popup, LookOf(offline));
    Explain(panel, offline);
    // The button lives inside the popup's own panel, so the captured reference is used only while
    // the popup exists.
    Kit::CloseButton(panel).ActClick = [&popup] { popup.ButtonClose(); };
}

// The network guard takes its notices down itself, so they have no button.
Template GuardNotice(const Problem& problem) {
    // The template keeps a reference to the problem, not a copy, and runs long after this call.
    // Pass only objects that last as long as the program, like the two constants above; a
    // temporary would leave it dangling.
    return [&problem](Object& root) {
        root.rect = Place::Fill();
        Kit::Shade(root);
        auto& popup = root.Add<BasePopup>();
        popup.isScaleBG = true;
        popup.bgScale = Kit::Dialog(root, LookOf(problem));
        popup.animDuration = 0.3f;
        popup.animShow = Ease::OutCubic;
        popup.animHide = Ease::InBack;
        // Relies on bgScale having been set to the dialog a few lines earlier.
        Explain(*popup.bgScale, problem);
    };
}

void BuildCloseMask(Object& root) {
    root.rect = Place::Fill();
    root.Add<TouchArea>();
}

}  // namespace

void RegisterOverlays() {
    Assets::RegisterTemplate(LoadingManager::resourcePath, BuildLoadingOverlay);
    Kit::RegisterPopup(BuildCurtain);
    Kit::RegisterPopup(BuildNoConnect);

    const PopupServiceConfig config{.ResidentPopups = {}};
    // The service receives a copy of the same config whose names key the templates below, so both
    // sides agree on them. It is captured by value because the local is gone once this function
    // returns.
    Assets::Register<PopupServiceConfig>(PopupServiceConfig::key, [config] { return config; });
    Assets::RegisterTemplate(PopupTemplates::KeyOf(config.MaskPopup), BuildCloseMask);
    Assets::RegisterTemplate(PopupTemplates::KeyOf(config.OfflinePopup), GuardNotice(offline));
    Assets::RegisterTemplate(PopupTemplates::KeyOf(config.AdsBlockedPopup), GuardNotice(adsBlocked));
}

}  // namespace gabblo
