/*
 * Shows interstitial and rewarded ads while the game is paused. An interstitial enters the gate,
 * takes the pause and goes to the router, at times after a native ad. From then on each path has
 * to end in the gate's completion or failure call, which gives back both gate and pause.
 */
#include "ads/flows/PlainAdFlows.h"

#include "ads/AdsManager.h"
#include "ads/AdsPolicy.h"
#include "ads/native/RouteLog.h"
#include "ads/networks/AdNetworkAdapter.h"
#include "core/config/RemoteConfig.h"
#include "engine/flow/Time.h"
#include "ui/overlays/PopupRelax.h"

namespace gabblo {
namespace {

void LogNoInterstitial() {
    Log::Error("Cannot show interstitial ad because no ad is loaded.");
}

}  // namespace

void PlainAdFlows::ShowInter(Action onComplete) {
    if (!gate.IsOpen()) return Invoke(onComplete);
    // Checked before `Enter`, so that a missing ad costs no cooldown.
    if (!ads.HasInterstitialAd()) {
        LogNoInterstitial();
        return Invoke(onComplete);
    }
    gate.Enter();
    ads.PauseForFullscreenAd(1);
    ShowInterstitial(std::move(onComplete));
}

void PlainAdFlows::ShowInterWithPopup(Action onComplete, bool ignoreCooldown) {
    if (!gate.IsOpen(ignoreCooldown)) return Invoke(onComplete);
    gate.Enter();
    ads.PauseForFullscreenAd(1);
    try {
        PopupRelax::Show();
    } catch (const std::exception& error) {
        LogKoviRoute("Interstitial Relax failed: {}", error.what());
        // Gate and pause are already taken here, so a plain return would leave the game paused.
        return gate.CompleteInterstitial(std::move(onComplete));
    }
    ads.Run(ShowBehindCurtain(std::move(onComplete)));
}

Task<> PlainAdFlows::ShowBehindCurtain(Action onComplete) {
    // Counted in real time, because the pause holds the time scale at 0.
    co_await RealSeconds(ads.relaxPopupSeconds);
    PopupRelax::HidePopup();
    // Asked only now, which gives an ad the length of the curtain to finish loading.
    if (ads.HasInterstitialAd()) co_return ShowInterstitial(onComplete);
    LogNoInterstitial();
    gate.CompleteInterstitial(onComplete);
}

void PlainAdFlows::ShowInterstitial(Action onComplete) {
    const Action onClosed = [this, onComplete] { gate.CompleteInterstitial(onComplete); };
    const Action onFail = [this, onComplete] { gate.HandleInterstitialShowFailed(onComplete); };
    if (RemoteConfig::native_full_before_inter && RemoteConfig::enable_kovi_native_full_after_inter) {
        const auto afterNative = [this, onClosed, onFail] {
            // `Enter` started the cooldown before the native ad; starting it again here makes it
            // count from the interstitial's end.
            ShowInterstitialSources(Then([this] { gate.StartAllowCooldown(); }, onClosed), onFail);
        };
        // Without a session the interstitial is shown directly, below.
        if (const auto session =
                sessions.PrepareKoviNativeFullSession(true, NativeFullSessions::beforeInterSource, afterNative)) {
            // No network ad comes before this session, so the two events that one would send are
            // reported by hand, in their usual order.
            session->OnFullscreenDisplayed();
            session->OnFullscreenHidden();
            return;
        }
    }
    ShowInterstitialSources(onClosed, onFail);
}

void PlainAdFlows::ShowInterstitialSources(Action onClosed, Action onFail) {
    // The native ad comes before or after the interstitial, not both: with both options on, none
    // follows, even if the one before could not be prepared.
    router.Show({.withNativeAfter =
                     RemoteConfig::enable_kovi_native_full_after_inter && !RemoteConfig::native_full_before_inter,
                 .onComplete = std::move(onClosed),
                 .onFail = std::move(onFail)});
}

// `onComplete` means that the reward is granted: a busy screen, a cancelled ad or a failed one
// ends without calling it.
void PlainAdFlows::ShowReward(Action onComplete) {
    if (ads.isTest || AdsPolicy::BlockRewardedAds()) return Invoke(onComplete);
    if (ads.IsAnyFullscreenAdShowing(true))
        return Log::Warning("Không thể hiện reward khi đang có quảng cáo toàn màn hình.");

    const auto reward = [this, onComplete] {
        Invoke(onComplete);
        gate.StartAllowCooldown();
    };
    // Unlike the interstitials, which resume at 1, this returns to the current scale: a game
    // standing at 0 stays at 0 after the ad.
    ads.PauseForFullscreenAd(Time::Scale());
    router.Show({.format = FullscreenRouter::Format::Rewarded,
                 .withNativeAfter = RemoteConfig::enable_kovi_native_full_after_reward,
                 .onComplete = [this, reward] { ads.ResumeAfterFullscreenAd(reward); },
                 .onCancelled = [this] { ads.ResumeAfterFullscreenAd(); },
                 .onFail = [this] { OnAdsNotReady(); }});
}

void PlainAdFlows::OnAdsNotReady() {
    ads.ResumeAfterFullscreenAd();
    Log::Error("****************Not Ads***************");
}

}  // namespace gabblo
