/*
 * Runs the ad requests that game flow waits on, and hands control back through `onComplete` or
 * `onUnavailable`. Interstitials pass the gate, wait behind a curtain and go to the router; a
 * deadline lets the game go on if no ad appears. Callbacks that several endings can reach are
 * wrapped so that only the first one counts.
 */
#include "ads/flows/GameAdFlows.h"

#include "ads/AdsManager.h"
#include "ads/AdsPolicy.h"
#include "ads/VoctoAdsConfig.h"
#include "ads/flows/AdCurtain.h"
#include "ads/native/RouteLog.h"
#include "ads/routing/AdNetworks.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {
namespace {

// The values are the `mode` numbers of `ShowTeaBreakAd`, so their order matters: 0 is no ad and 3
// is both.
enum TeaBreakMode { NoAd, NativeAlone, Interstitial, InterstitialThenNative };

}  // namespace

void GameAdFlows::ShowInterVocto(Action onComplete, bool allowNativeAfterInter) {
    if (!gate.IsOpen()) return Invoke(onComplete);
    // Entered before the routine starts. This also starts the cooldown, which runs on even if no
    // ad appears.
    gate.Enter();
    ads.Run(ShowBehindCurtain(std::move(onComplete), allowNativeAfterInter));
}

Task<> GameAdFlows::ShowBehindCurtain(Action onComplete, bool allowNativeAfterInter) {
    const AdCurtain curtain(ads.relaxPopupSeconds);
    // Shared by each ending below: whichever comes first hides the curtain and completes the
    // request, and the later ones do nothing.
    const Action fire = Once(Then([curtain] { curtain.Hide(); }, onComplete));

    // A ready ad still waits until the curtain has been up for its set time; a missing one is
    // waited for until the deadline.
    co_await Until(
        [&] { return curtain.IsPastDeadline() || (ads.HasInterstitialAd() && curtain.HasBeenUpLongEnough()); });
    if (!ads.HasInterstitialAd()) {
        gate.Leave();
        Log::Warning("Inter chưa sẵn sàng sau {}s -> bỏ qua ad, tiếp tục luồng game.", AdCurtain::InterShowTimeout);
        co_return fire();
    }

    // Once the ad is on screen, or already over, its own ending finishes the request.
    const Signal settled;
    const Action afterAd = [this, fire] { ads.Run(FireWhenNoFullscreenAd(fire)); };
    // These callbacks can outlive this coroutine, so they hold copies of `fire` and `settled`
    // rather than references.
    router.Show({.withNativeAfter = allowNativeAfterInter && RemoteConfig::enable_kovi_native_full_after_inter,
                 .onDisplayed = settled,
                 .onComplete = Then(settled, [this, afterAd] { gate.CompleteInterstitial(afterAd); }),
                 .onFail = Then(settled, [this, fire] { gate.HandleInterstitialShowFailed(fire); })});

    // The deadline counts from the request, not from this point: an ad asked for after 4 s has 1 s
    // left to appear.
    co_await Until([&] { return settled.IsRaised() || curtain.IsPastDeadline(); });
    if (settled.IsRaised()) co_return curtain.Hide();
    // The ad may still come up later; its ending then calls `fire` again, without effect.
    gate.Leave();
    Log::Warning("Inter không lên hình sau {}s -> bỏ qua ad, tiếp tục luồng game.", AdCurtain::InterShowTimeout);
    fire();
}

Task<> GameAdFlows::FireWhenNoFullscreenAd(Action done) {
    constexpr double graceSeconds = 10;
    // A ceiling in real time, so that a session that never reports its end cannot hold the game
    // forever. If the larger of the two limits were 60 s, the wait would end after 70 s.
    const double cap = Time::Real() + graceSeconds +
                       std::max(NativeFullSessions::GetKoviNativeFullTimeoutSeconds(),
                                NativeFullSessions::KoviNativeFullHardCapSeconds);
    co_await Until([&] { return !ads.IsAnyKoviFullscreenAdShowing() || Time::Real() >= cap; });
    if (ads.IsAnyKoviFullscreenAdShowing())
        Log::Warning("FireWhenNoFullscreenAd: Hết trần chờ fullscreen ad đóng -> nhả luồng game.");
    done();
}

void GameAdFlows::ShowRewardVocto(Action onComplete, Action onUnavailable) {
    // With ads in test mode or rewarded ads blocked, the player gets the reward at once.
    if (ads.isTest || AdsPolicy::BlockRewardedAds()) return Invoke(onComplete);

    // The first outcome stands, so a reward that arrives after the close grants nothing.
    const auto first = [decided = std::make_shared<bool>(false)](Action outcome) -> Action {
        return [decided, outcome] {
            if (!std::exchange(*decided, true)) Invoke(outcome);
        };
    };
    // The cooldown starts with the reward, but the reward is handed over only once no native ad is
    // up or the wait has reached its ceiling.
    const auto earned = [this, complete = first(onComplete)] {
        gate.StartAllowCooldown();
        ads.Run(FireWhenNoFullscreenAd(complete));
    };
    router.Show({.format = FullscreenRouter::Format::Rewarded,
                 .withNativeAfter = RemoteConfig::enable_kovi_native_full_after_reward,
                 .closeIsFinal = true,
                 .onComplete = earned,
                 .onCancelled = first(onUnavailable),
                 .onFail = first(Then([this] { plain.OnAdsNotReady(); }, onUnavailable))});
}

void GameAdFlows::ShowPlayButtonAds(Action onComplete) {
    if (!ConsumeInterNoVideoShown()) {
        if (VoctoAdsConfig::enable_inter_after_btn_play) return ShowInterVocto(std::move(onComplete), true);
        LogKoviRoute("Play: Inter bị cấm bởi enable_inter_after_btn_play=false -> bỏ qua ad.");
    } else if (VoctoAdsConfig::enable_native_after_btn_play) {
        // On true the native show takes over `onComplete`; on false it is still ours to run, hence
        // the copy.
        if (ads.TryShowStandaloneKoviNativeFull(onComplete)) return;
        LogKoviRoute("Play: NativeFull chưa sẵn sàng -> bỏ qua ad.");
    } else {
        LogKoviRoute("Play: NativeFull bị cấm bởi enable_native_after_btn_play=false -> bỏ qua ad.");
    }
    Invoke(onComplete);
}

bool GameAdFlows::ConsumeInterNoVideoShown() {
    // The order matters: a press before the loading interstitial has opened must not use up the
    // flag. The first press after it answers true, later ones false.
    if (!AdNetworks::Admob().HasOpenedInterNoVideo() || std::exchange(interNoVideoConsumed, true)) return false;
    LogKoviRoute("Play: loading đã show inter no-video -> lần bấm này chỉ show Native Full.");
    return true;
}

void GameAdFlows::ShowTeaBreakAd(int mode, Action onComplete) {
    switch (mode) {
        case NoAd: return Invoke(onComplete);
        case NativeAlone: return ShowNativeTeaBreak(std::move(onComplete));
        case Interstitial:
        case InterstitialThenNative: return ShowInterVocto(std::move(onComplete), mode == InterstitialThenNative);
        // Unknown modes, such as -1 or 4, still complete, by way of the native ad alone.
        default:
            Log::Warning("ShowTeaBreakAd: mode={} không hợp lệ (chờ 0..3) -> chạy như mode 1 (Native Full alone).",
                         mode);
            return ShowNativeTeaBreak(std::move(onComplete));
    }
}

void GameAdFlows::ShowNativeTeaBreak(Action onComplete) {
    if (ads.CanShowPaidAds()) {
        if (ads.TryShowStandaloneKoviNativeFull(onComplete)) return;
        LogKoviRoute("TeaBreak: NativeFull bị tắt hoặc chưa sẵn sàng -> bỏ qua ad.");
    }
    Invoke(onComplete);
}

}  // namespace gabblo
