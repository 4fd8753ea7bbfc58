#pragma once

#include <vector>

#include "engine/flow/Tween.h"
#include "ui/widgets/EasyButton.h"

namespace gabblo {

/// The base of every game popup. `ManagerPopup` hands one out hidden; its caller fills it in and calls `Init`.
class Popup : public Component {
public:
    std::vector<Handle<EasyButton>> btnClose;
    bool ShowAnim = false;  ///< fade and scale in and out; needs a `CanvasGroup` on this object
    bool IgnoreTimeScale = false;
    bool wantsShadow = true;  ///< false for one that leaves the scene in play, or dims it by itself
    Action OnShowAnimDone;

    /// Shows it. An override binds its own buttons while `init` is still false, then calls this.
    virtual void Init();

    /// Closes it, and announces that once it is out of sight.
    virtual void Hide();

    bool IsOpen() const { return Owner().IsActiveSelf(); }

protected:
    bool init = false;

private:
    Tween Animate(float from, float to, Ease scaleEase);
    void Close();

    Tween animation;
};

}  // namespace gabblo
