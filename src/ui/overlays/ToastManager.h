#pragma once

#include "core/Singleton.h"
#include "engine/flow/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace gabblo {

/// One short message at a time, over everything. Placed in the boot scene; it runs on real time.
class ToastManager : public PersistentSingleton<ToastManager> {
public:
    Handle<Canvas> toastCanvas;
    Handle<CanvasGroup> toastGroup;
    Handle<Object> toastRoot;
    Handle<Label> messageLabel;
    float fadeDuration = 0.35f;
    float floatingDuration = 0.55f;
    float floatingDistance = 90;

    /// Stays for `seconds`, then fades.
    static void Show(const std::string& message, float seconds);

    /// Likewise, but floats up as it fades.
    static void ShowFloating(const std::string& message, float seconds);

protected:
    void OnCreate() override;
    void OnDisable() override { HideOverlay(); }

private:
    /// The manager with the message up and `activeTween` holding it there, or null when there is nothing to show.
    static ToastManager* Begin(const std::string& message, float seconds);
    void HideOverlay();

    Vec2 restingPosition;
    Tween activeTween;
};

}  // namespace gabblo
