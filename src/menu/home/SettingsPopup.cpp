/*
 * Ties the settings popup's two switches to the stored settings in both directions. Creation
 * subscribes each switch to its setter and gives the restore button its action, and every showing
 * copies the stored values back into the switches.
 */
#include "menu/home/SettingsPopup.h"

#include "base/Log.h"
#include "core/audio/Haptics.h"
#include "core/audio/VoctoAudio.h"
#include "core/save/GameSettings.h"
#include "store/IAPManager.h"

namespace gabblo {
namespace {

void SetHaptics(bool enabled) {
    GameSettings::SetHapticsEnabled(enabled);
    // Switching on is answered with a vibration; switching off stays still.
    if (enabled) Haptics::Play();
}

void RestorePurchase() {
    if (IAPManager::instance) IAPManager::instance->RestorePurchases();
}

}  // namespace

void SettingsPopup::OnCreate() {
    if (!panel) Log::Warning("SettingsPopup: chưa gán Panel (BG).");
    btnRestorePurchase->ActClick = RestorePurchase;
    musicChanged = musicToggle->ValueChanged.Subscribe(VoctoAudio::SetMusicEnabled);
    hapticsChanged = hapticsToggle->ValueChanged.Subscribe(SetHaptics);
    DismissablePopup::OnCreate();
}

void SettingsPopup::Show() {
    Init();
    musicToggle->SetValue(VoctoAudio::MusicEnabled(), false);
    hapticsToggle->SetValue(GameSettings::HapticsEnabled(), false);
}

}  // namespace gabblo
