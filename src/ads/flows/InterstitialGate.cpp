/*
 * Decides whether an interstitial may start, and keeps the cooldown and the showing flag that go
 * with it. An accepted request calls `Enter` and must later leave.
 */
#include "ads/flows/InterstitialGate.h"

#include "ads/AdsManager.h"
#include "base/Log.h"
#include "core/config/RemoteConfig.h"
#include "engine/flow/Time.h"

namespace gabblo {

void InterstitialGate::StartAllowCooldown() {
    ads.LastFullscreenAdUnscaledTime = Time::Unscaled();
    // With a cooldown of 30, a start at 100 closes the gate until 130, when it opens again.
    cooldownEnd = Time::Now() + RemoteConfig::camp_time_inter;
}

bool InterstitialGate::IsOpen(bool ignoreCooldown) const {
    const bool allowShowInter = ignoreCooldown || Time::Now() >= cooldownEnd;
    return allowShowInter && ads.CanShowPaidAds() && !ads.IsAnyFullscreenAdShowing();
}

void InterstitialGate::Enter() {
    isShowingInter = true;
    StartAllowCooldown();
}

void InterstitialGate::CompleteInterstitial(Action onComplete) {
    // Cleared first, so that `onComplete` already finds the request over.
    Leave();
    ads.ResumeAfterFullscreenAd(std::move(onComplete));
}

void InterstitialGate::HandleInterstitialShowFailed(Action onComplete) {
    CompleteInterstitial(std::move(onComplete));
    Log::Error("Cannot show interstitial ad because both SDKs are unavailable.");
}

}  // namespace gabblo
