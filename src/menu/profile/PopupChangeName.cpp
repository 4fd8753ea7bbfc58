/*
 * Opens the popup for renaming, with the saved name proposed, and saves through NamePopup.
 */
#include "menu/profile/PopupChangeName.h"

#include "core/save/LogicAPI.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {

void PopupChangeName::Show(Action onClose) {
    ManagerPopup::ShowPopup<PopupChangeName>([onClose](PopupChangeName* popup) {
        if (!popup) return;
        popup->onClose = onClose;
        popup->Init();
    });
}

std::string PopupChangeName::ProposedName() const {
    return LogicAPI::PlayerName();
}

void PopupChangeName::OnCreate() {
    // The base wires the edit and close buttons; without this call they would do nothing.
    NamePopup::OnCreate();
    saveButton->ActClick = [this] { OnClickSave(); };
}

}  // namespace gabblo
