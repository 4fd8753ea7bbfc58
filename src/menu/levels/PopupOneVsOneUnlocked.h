#pragma once

#include "ui/popups/Popup.h"

namespace gabblo {

/// Announces that the extra modes have just been unlocked.
class PopupOneVsOneUnlocked : public Popup {
public:
    Handle<EasyButton> tryNowButton;

    /// `onClosed` runs when it is closed without trying the modes.
    static void Show(Action onTryNow, Action onClosed = {});

    void Init() override;
    void Close();
    void TryNow();

protected:
    void OnDisable() override { onTryNow = onClosed = {}; }

private:
    Action onTryNow;
    Action onClosed;
};

}  // namespace gabblo
