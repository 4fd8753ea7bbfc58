/*
 * Holds the wanted notice in static fields and brings the one popup into line with them. A call
 * loads the popup when none is open, redraws it when it is up, and waits when it is fading, so the
 * latest wish wins at each stage.
 */
#include "online/lobby/PopupNotification.h"

#include "ui/popups/ManagerPopup.h"

namespace gabblo {

void PopupNotification::SetDesiredState(std::string message, bool canClose) {
    desiredMessage = std::move(message);
    desiredCanClose = canClose;
    desiredOpen = true;
    if (!instance || !instance->IsOpen()) {
        LoadPopup();
    } else if (!instance->closing) {
        instance->Apply();
    }
}

void PopupNotification::Close() {
    desiredOpen = false;
    // During a fade, clearing the wish is enough: the LoadPopup that follows the fade finds
    // nothing to show.
    if (instance && !instance->closing) instance->Hide();
}

void PopupNotification::LoadPopup() {
    // A second call during a load only changes the fields, which the callback reads when the popup
    // arrives.
    if (!desiredOpen || std::exchange(loading, true)) return;

    ManagerPopup::ShowPopup<PopupNotification>([](PopupNotification* popup) {
        loading = false;
        instance = popup;
        if (popup && desiredOpen) popup->Init();
    });
}

void PopupNotification::Init() {
    if (!init) okButton->ActClick = [this] { Hide(); };
    closing = false;
    Apply();
    AnimatedPopup::Init();
}

void PopupNotification::Hide() {
    closing = true;
    desiredOpen = false;

    // A notice that is asked for during the fade comes up after it.
    AnimatedPopup::Close(LoadPopup);
}

void PopupNotification::Apply() {
    messageText->text = desiredMessage;
    busySign->SetActive(!desiredCanClose);
    okButton->SetActive(desiredCanClose);
    for (EasyButton* button : btnClose) button->SetActive(desiredCanClose);
}

}  // namespace gabblo
