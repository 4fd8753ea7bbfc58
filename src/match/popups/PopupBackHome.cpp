/*
 * Stops game time while the dialog is open and sets it back to 1 in Hide, while the home button
 * only invokes the director's callback.
 */
#include "match/popups/PopupBackHome.h"

#include "engine/flow/Time.h"

namespace gabblo {

void PopupBackHome::OnCreate() {
    AnimatedPopup::OnCreate();
    closeButton->ActClick = [this] { Hide(); };
    homeButton->ActClick = [this] { ReturnToMenu(); };
}

void PopupBackHome::Show() {
    Time::SetScale(0);
    Init();
}

void PopupBackHome::Hide() {
    Time::SetScale(1);
    AnimatedPopup::Hide();
}

}  // namespace gabblo
