/*
 * Opens the popup that asks for a name, reports when it cannot be shown, and saves through
 * NamePopup.
 */
#include "menu/profile/PopupPlayerName.h"

#include <fmt/core.h>

#include "base/Random.h"
#include "core/save/LogicAPI.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {

void PopupPlayerName::Show(Action onClose, bool mandatory, Action onFailed) {
    ManagerPopup::ShowPopup<PopupPlayerName>([=](PopupPlayerName* popup) {
        if (!popup) return Invoke(onFailed);
        popup->onClose = onClose;
        popup->closeButton->SetActive(!mandatory);
        popup->Init();
    });
}

std::string PopupPlayerName::ProposedName() const {
    // A saved name wins over an invented one. The number is padded to two digits: 7 gives
    // "Gabbster07".
    return LogicAPI::HasPlayerName() ? LogicAPI::PlayerName() : fmt::format("Gabbster{:02}", Random::Range(1, 100));
}

void PopupPlayerName::OnCreate() {
    NamePopup::OnCreate();
    selectButton->ActClick = [this] { OnClickSelect(); };
}

}  // namespace gabblo
