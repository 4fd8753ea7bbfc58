/*
 * Fades an overlay in before a scene change and out after it. Showing and hiding share one tween,
 * so the later call wins, and the canvas stays enabled from the start of the fade-in to the end of
 * the fade-out.
 */
#include "ui/overlays/LoadingManager.h"

#include "base/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"

namespace gabblo {

void LoadingManager::Bootstrap() {
    if (Instance()) return;

    if (const auto overlay = Assets::Resource<Template>(resourcePath)) {
        World::PersistentRoot().Instantiate(*overlay, "LoadingManager");
    } else {
        Log::Warning("LoadingManager: không tải được Loading/LoadingManager.");
    }
}

void LoadingManager::OnCreate() {
    PersistentSingleton::OnCreate();
    loadingCanvas->SetEnabled(false);
    panelGroup->alpha = 0;
    sceneLoads = Scenes::Loaded().Subscribe([this](const std::string&) {
        // A caller that passed false for autoHide has to call HideLoading itself.
        if (IsShowing() && autoHideOnSceneLoaded) HideLoading();
    });
}

void LoadingManager::ShowLoading(Action onShown, bool autoHide) {
    autoHideOnSceneLoaded = autoHide;
    loadingCanvas->SetEnabled(true);
    FadeTo(1, std::move(onShown));
}

void LoadingManager::HideLoading() {
    autoHideOnSceneLoaded = true;
    // Waits for the fade to end. If ShowLoading takes over first, this callback is dropped with
    // its tween and the canvas stays on.
    FadeTo(0, [this] { loadingCanvas->SetEnabled(false); });
}

void LoadingManager::ShowLoadingOrRun(Action onShown, bool autoHide) {
    if (LoadingManager* loading = Instance()) return loading->ShowLoading(std::move(onShown), autoHide);
    onShown();
}

void LoadingManager::HideIfAny() {
    if (LoadingManager* loading = Instance()) loading->HideLoading();
}

void LoadingManager::FadeTo(float alpha, Action onDone) {
    // Two live tweens would pull the alpha both ways. The new one starts from the current value:
    // hiding at 0.5 fades from 0.5.
    activeTween.Kill();
    activeTween = Tweens::To(Owner(), panelGroup->alpha, alpha, fadeDuration).Unscaled().OnComplete(std::move(onDone));
}

}  // namespace gabblo
