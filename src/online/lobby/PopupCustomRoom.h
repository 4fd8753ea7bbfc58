#pragma once

#include "ui/popups/AnimatedPopup.h"

namespace gabblo {

/// The way into a custom room: create one, or join one by its code.
class PopupCustomRoom : public AnimatedPopup {
public:
    Handle<EasyButton> createButton, joinButton;

    /// Opening it forgets any online match.
    static void Show();

    void Init() override;

private:
    void GiveWayTo(void (*showNext)());
};

}  // namespace gabblo
