#pragma once

#include "base/Event.h"
#include "core/Singleton.h"
#include "engine/flow/Tween.h"
#include "engine/ui/Canvas.h"

namespace gabblo {

/// The overlay that covers every scene change after boot. Its fades run on real time.
class LoadingManager : public PersistentSingleton<LoadingManager> {
public:
    static constexpr char resourcePath[] = "Loading/LoadingManager";

    Handle<Canvas> loadingCanvas;
    Handle<CanvasGroup> panelGroup;
    float fadeDuration = 0.3f;

    /// Start-up hook after the first scene.
    static void Bootstrap();

    /// `onShown` runs once the screen is covered, unless another fade takes over first. With `autoHide` the overlay
    /// goes by itself when the next scene has loaded.
    void ShowLoading(Action onShown, bool autoHide = true);
    void HideLoading();

    /// `ShowLoading` on the overlay, or `onShown` at once when there is none (the game is quitting, or a test left it
    /// out).
    static void ShowLoadingOrRun(Action onShown, bool autoHide = true);
    /// `HideLoading` on the overlay, if there is one.
    static void HideIfAny();

    /// True during both fades too.
    bool IsShowing() const { return loadingCanvas->IsEnabled(); }

protected:
    void OnCreate() override;

private:
    void FadeTo(float alpha, Action onDone);

    Tween activeTween;
    Subscription sceneLoads;
    bool autoHideOnSceneLoaded = true;
};

}  // namespace gabblo
