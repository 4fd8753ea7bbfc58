/*
 * Freezes time and audio on `Hold`, writes both again each frame, and restores them on `Release`.
 */
#include "ads/flows/FullscreenPause.h"

#include "ads/AdsManager.h"
#include "ads/routing/AdNetworks.h"
#include "engine/audio/AudioListener.h"
#include "engine/flow/Time.h"

namespace gabblo {

void FullscreenPause::Hold(float resumeTimeScale) {
    if (held) return Enforce();
    // The audio state has to be recorded before the next lines pause it.
    held = Saved{resumeTimeScale, AudioListener::IsPaused()};
    Time::SetScale(0);
    AudioListener::SetPaused(true);
    holding = ads.RunWhileActive(HoldFullscreenPauseRoutine());
}

Task<> FullscreenPause::HoldFullscreenPauseRoutine() {
    while (true) {
        co_await NextFrame();
        Enforce();
    }
}

void FullscreenPause::Enforce() {
    // Must come before the scale is zeroed, or it would read back this class's own 0.
    AdoptTimeScaleWrittenDuringAd();
    Time::SetScale(0);
    AudioListener::SetPaused(true);
}

// A game that stood still when the ad began, and has started since, must not come back frozen.
void FullscreenPause::AdoptTimeScaleWrittenDuringAd() {
    // After `Hold(0)`, a game that writes 1 during the ad gets 1 back; after `Hold(1)`, later
    // writes are ignored.
    if (held->timeScaleAfterAd == 0) held->timeScaleAfterAd = Time::Scale();
}

void FullscreenPause::Release() {
    if (!held) return;
    AdoptTimeScaleWrittenDuringAd();
    // The routine reads `held` each frame, so it has to stop before `held` is emptied.
    holding.Stop();
    Time::SetScale(held->timeScaleAfterAd);
    AudioListener::SetPaused(held->audioPausedBeforeAd);
    held.reset();
}

void FullscreenPause::ReleaseAfterAd(Action onDone) {
    ads.Run(ResumeAfterFullscreenAdRoutine(std::move(onDone)));
}

Task<> FullscreenPause::ResumeAfterFullscreenAdRoutine(Action onDone) {
    co_await Until([this] {
        return !ads.IsAnyKoviFullscreenAdShowing() && !AdNetworks::Admob().IsShowingAd() &&
               !AdNetworks::Max().IsAppOpenBusy();
    });
    Release();
    Invoke(onDone);
}

}  // namespace gabblo
