/*
 * A dismissable popup with two switches and a restore button; the switch subscriptions are
 * members, so they last as long as the popup.
 */
#pragma once

#include "menu/DismissablePopup.h"
#include "ui/widgets/UIToggleSwitch.h"

namespace gabblo {

class SettingsPopup : public DismissablePopup {
public:
    Handle<UIToggleSwitch> musicToggle, hapticsToggle;
    Handle<EasyButton> btnRestorePurchase;

    void Show();

protected:
    void OnCreate() override;

private:
    Subscription musicChanged, hapticsChanged;
};

}  // namespace gabblo
