#pragma once

#include "ui/popups/AnimatedPopup.h"

namespace gabblo {

/// An animated popup that the player may close, by its button or by a tap beside its panel.
class DismissablePopup : public AnimatedPopup {
public:
    Handle<EasyButton> closeButton, dimCloseButton;

protected:
    void OnCreate() override {
        AnimatedPopup::OnCreate();
        closeButton->ActClick = dimCloseButton->ActClick = [this] { Hide(); };
    }
};

}  // namespace gabblo
