#include "online/lobby/PopupCustomRoom.h"

#include "online/OnlineMatchContext.h"
#include "ui/popups/ManagerPopup.h"

namespace gabblo {

void PopupCustomRoom::Show() {
    ManagerPopup::ShowPopup<PopupCustomRoom>([](PopupCustomRoom* popup) {
        if (popup) popup->Init();
    });
}

void PopupCustomRoom::Init() {
    OnlineMatchContext::Clear();
    AnimatedPopup::Init();
}

}  // namespace gabblo
