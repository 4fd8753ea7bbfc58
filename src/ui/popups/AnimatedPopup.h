#pragma once

#include "engine/ui/Canvas.h"
#include "ui/popups/Popup.h"

namespace gabblo {

/// A popup whose panel springs open and shrinks away while the whole of it fades. It takes no input while it closes.
class AnimatedPopup : public Popup {
public:
    Handle<Object> panel;
    Handle<CanvasGroup> canvasGroup;  ///< the one on this object when left empty
    float openDuration = 0.25f;
    float closeDuration = 0.18f;
    Ease openEase = Ease::OutBack;
    Ease closeEase = Ease::InBack;
    float hiddenScale = 0.8f;
    bool fadeDim = true;
    bool useUnscaledTime = true;
    bool hideOnAwake = true;

    void Init() override;
    void Hide() override { Close({}); }

    /// Without the animation.
    void HideImmediate();

protected:
    void OnCreate() override;
    void OnDisable() override;

    /// Plays the closing animation, hides the popup and calls `onClosed`. Nothing when it is not open.
    void Close(Action onClosed);

    /// The opening or closing in progress. A subclass may keep a tween of its own here, to be killed likewise.
    Tween activeTween;

private:
    Tween AnimateTo(float scale, float alpha, float seconds, Ease ease);
    void SetInteractive(bool interactive);
};

}  // namespace gabblo
