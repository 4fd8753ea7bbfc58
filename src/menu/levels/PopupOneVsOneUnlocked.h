#pragma once

#include "ui/popups/Popup.h"

namespace gabblo {

/// Announces that the extra modes have just been unlocked.
class PopupOneVsOneUnlocked : public Popup {
public:
    Handle<EasyButton> tryNowButton;

    static void Show(Action onTryNow);

    void Init() override;
    void Close();
    void TryNow();

protected:
    void OnDisable() override { onTryNow = {}; }

private:
    Action onTryNow;
};

}  // namespace gabblo
