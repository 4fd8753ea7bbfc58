/*
 * Builds what the player sees during start-up, along with the audio manager and the toast display.
 * Those two hang directly from the root, beside the boot canvas and not inside it, so they do not
 * depend on that canvas. The caller gets back the progress bar and status label, and moves the
 * start-up display along through them.
 */
#include "scenes/common/BootScreen.h"

#include "core/audio/AudioManager.h"
#include "core/audio/KeysAudioClip.h"
#include "core/audio/VoctoAudio.h"
#include "scenes/theme/Logo.h"
#include "scenes/theme/Motion.h"
#include "scenes/theme/Widgets.h"
#include "ui/overlays/ToastManager.h"

namespace gabblo {
namespace {

void AddAudioChannels(Object& root) {
    root.AddChild("AudioManager").Add<AudioManager>().audioClipList = {
        {VoctoAudio::BgmKey, Assets::Resource<AudioClip>("sounds/music/menu.wav")},
        {KeysAudioClip::click_button, Assets::Resource<AudioClip>("sounds/sfx/tap.wav")},
    };
}

void AddToasts(Object& root) {
    Object& canvas = Kit::ScreenCanvas(root, "Toasts", 300);
    auto& toasts = canvas.Add<ToastManager>();
    toasts.toastCanvas = canvas.Get<Canvas>();
    toasts.messageLabel = Kit::Notice(canvas, "Toast", Place::Centre({0, 0}, {1180, 120}));
    // The label has to exist first, since the toast's root is found as its parent. The fade group
    // is then looked up on that root.
    toasts.toastRoot = toasts.messageLabel->Owner().Parent();
    toasts.toastGroup = toasts.toastRoot->Get<CanvasGroup>();
}

// A few of the things there are to imitate, floating around the logo.
void AddCast(Object& canvas) {
    const std::pair<const char*, Vec2> cast[] = {{"🐔", {-760, 300}}, {"🚨", {-690, -90}}, {"🦖", {740, -100}},
                                                 {"👻", {780, 310}},  {"🐸", {-330, 420}}, {"🤖", {300, 420}}};
    float phase = 0;
    for (const auto& [emoji, at] : cast) {
        // The two icons at height 420 get size 110 and the others 170.
        Image& icon = Kit::Icon(canvas, Place::Centre(at, Vec2(at.y > 400 ? 110 : 170)), emoji);
        // The phase grows before each use, from 0.37 to 2.22, so that the icons do not bob in
        // step.
        icon.Owner().Add<Motion>(Motion::Look{.bob = 14, .sway = 8, .period = 2.6f, .phase = phase += 0.37f});
    }
}

}  // namespace

BootScreen BuildBootScreen(Object& root) {
    AddAudioChannels(root);
    AddToasts(root);

    Object& canvas = Kit::ScreenCanvas(root, "Canvas");
    Kit::Backdrop(canvas);
    AddCast(canvas);
    Kit::Logo(canvas, Place::Centre({0, 140}, {1160, 365}));
    Kit::Heading(canvas, Place::Centre({0, -90}, {1100, 90}), "Hear it. Copy it. Win the crowd!", 58);

    Image& bar = Kit::ProgressBar(canvas, "Progress", Place::Centre({0, -280}, {900, 62}), Palette::yellow);
    bar.fillAmount = 0;
    // The result holds references into the tree under root, so use it only while those objects
    // exist.
    return {bar, Kit::Heading(canvas, Place::Centre({0, -370}, {1700, 70}), "Warming up...", 40)};
}

}  // namespace gabblo
