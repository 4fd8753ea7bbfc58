/*
 * Announces the unlocked mode and offers to try it at once. Show hands the caller's action to the
 * loaded popup before Init binds the buttons.
 */
#include "menu/levels/PopupOneVsOneUnlocked.h"

#include "core/analytics/VoctoAnalytics.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {

void PopupOneVsOneUnlocked::Show(Action onTryNow) {
    ManagerPopup::ShowPopup<PopupOneVsOneUnlocked>([onTryNow](PopupOneVsOneUnlocked* popup) {
        if (!popup) return;
        popup->onTryNow = onTryNow;
        popup->Init();
    });
}

void PopupOneVsOneUnlocked::Init() {
    Popup::Init();
    tryNowButton->ActClick = [this] { TryNow(); };
    for (EasyButton* button : btnClose) button->ActClick = [this] { Close(); };
}

void PopupOneVsOneUnlocked::Close() {
    VoctoAnalytics::LogClickOneVsOneUnlockClose();
    Hide();
}

void PopupOneVsOneUnlocked::TryNow() {
    VoctoAnalytics::LogClickOneVsOneUnlockTryNow();
    // Taken out before Hide, because OnDisable empties onTryNow and there could be nothing left to
    // invoke.
    const Action action = std::exchange(onTryNow, {});
    Hide();
    Invoke(action);
}

}  // namespace gabblo
