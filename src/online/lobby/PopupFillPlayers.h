#pragma once

#include "ui/popups/AnimatedPopup.h"

namespace gabblo {

/// The room's seats while the server fills the empty ones.
class PopupFillPlayers : public AnimatedPopup {
public:
    /// Hides the one that is open, if any.
    static void Dismiss() {
        if (instance) instance->Hide();
    }

private:
    static inline Handle<Popup> instance;
};

}  // namespace gabblo
