#pragma once

#include "ui/popups/AnimatedPopup.h"

namespace gabblo {

/// Asks whether to leave the match, which stands still meanwhile.
class PopupBackHome : public AnimatedPopup {
public:
    Handle<EasyButton> closeButton, homeButton;
    Action onReturnToMenu;  ///< set by the match's director

    void Show();

    /// Lets the game run again, even when the dialog is not open.
    void Hide() override;
    void ReturnToMenu() { Invoke(onReturnToMenu); }

protected:
    void OnCreate() override;
};

}  // namespace gabblo
