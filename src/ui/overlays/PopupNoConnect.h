#pragma once

#include "ui/popups/OnDemandPopup.h"

namespace gabblo {

/// The notice under which the game waits while offline.
class PopupNoConnect : public OnDemandPopup<PopupNoConnect> {
public:
    /// False when the scene has no popup manager.
    static bool Show(Action onClose = {}) { return Want(std::move(onClose)); }
};

}  // namespace gabblo
