#pragma once

#include <array>

#include "ui/popups/OnDemandPopup.h"

namespace gabblo {

/// The curtain that is up while the game waits for a full-screen ad. It has no time-out of its own.
class PopupRelax : public OnDemandPopup<PopupRelax> {
public:
    Handle<Label> messageLabel;  ///< its trailing dots are animated
    float dotInterval = 0.4f;    ///< real seconds

    /// False when the scene has no popup manager.
    static bool TryShow(Action onClose = {});
    static void Show(Action onClose = {}) { TryShow(std::move(onClose)); }
    static void HidePopup() { Dismiss(); }

protected:
    void OnCreate() override;
    void OnEnable() override { RunWhileActive(AnimateDots()); }

private:
    Task<> AnimateDots();

    std::array<std::string, 4> dotFrames;
};

}  // namespace gabblo
