/*
 * Drives one native full-screen ad from its display to a single ending. The displayed notice asks
 * the SDK for the ad, and the SDK's callbacks then report readiness or an ending. The close
 * countdown starts once the ad is ready and the covering ad is hidden, whichever comes last.
 * Atomic flags carry this state between threads, while notices to the owner are posted to the main
 * thread.
 */
#include "ads/native/fullscreen/KoviNativeFullSession.h"

#include "ads/bridge/KoviAdsBridge.h"
#include "ads/native/NativeFormats.h"
#include "ads/native/RouteLog.h"
#include "core/MainThreadQueue.h"

namespace gabblo {
namespace {

void PostKoviNativeFullToMainThread(const Action& action) {
    // On the main thread the action runs in place, so the owner's handler may have run before
    // Complete returns.
    if (!MainThreadQueue::DeferIfNotMainThread(action)) action();
}

}  // namespace

void KoviNativeFullSession::OnFullscreenDisplayed() {
    // The exchange lets a single caller through, so a repeated notice does not show a second ad.
    if (completed || fullscreenDisplayed.exchange(true)) return;
    try {
        KoviAdsBridge& sdk = KoviAdsBridge::Instance();
        NativeAdsListener listener = Listen();
        if (plan.showLoadedTier) {
            // The listener of its preload hears of its revenue.
            sdk.ShowLoadedNativeFullWidthStyle(plan.units, plan.at, std::move(listener));
        } else {
            // Shown by id, the ad has no preload listener to report its revenue, so this one does.
            listener.onAdsRevenue = HandleKoviNativeFullPreloadRevenue;
            sdk.ShowNativeFullWidthStyle(plan.units, plan.at.style, std::move(listener));
        }
        LogKoviRoute("NativeFull show dispatched. source={}", plan.source);
    } catch (const std::exception& error) {
        // Without an ad no close callback can be expected, so the session ends here and its
        // continuation still runs.
        Complete({fmt::format("native-show-exception: {}", error.what())});
    }
}

NativeAdsListener KoviNativeFullSession::Listen() {
    // The callbacks hold the session alive for as long as the SDK keeps them. A failed load does
    // not end it: that is left to a close, a notice of no ads or the watchdog.
    const auto self = shared_from_this();
    const std::string& source = plan.source;
    return {
        .onAdClosed = [self] { self->Complete({"native-closed"}); },
        .onAdLoaded = [source] { LogKoviRoute("NativeFull loaded; waiting for availability. source={}", source); },
        .onAdFailedToLoad = [source] { LogKoviRoute("NativeFull load failed; waiting for close. source={}", source); },
        .onAdImpression = [self] { self->OnNativeReady("native-impression"); },
        .onAdOpened = [self] { self->OnOpened(); },
        .onHasAds =
            [self](bool hasAds) {
                hasAds ? self->OnNativeReady("native-available") : self->Complete({"native-unavailable"});
            },
    };
}

void KoviNativeFullSession::OnOpened() {
    if (!completed) return OnNativeReady("native-opened");
    // An ended session cannot tell whether a newer one is running, so the owner decides about the
    // countdown.
    if (plan.countsDownWhenOpenedLate)
        PostKoviNativeFullToMainThread([self = shared_from_this()] { self->notices.onOpenedLate(*self); });
}

void KoviNativeFullSession::OnFullscreenHidden() {
    if (completed) return;
    // Set before the check below, just as OnNativeReady sets its flag first. If both run at once,
    // at least one of them sees both flags true.
    fullscreenHidden = true;
    TryStartCountdown("fullscreen-hidden");
}

void KoviNativeFullSession::OnNativeReady(std::string_view cause) {
    if (completed) return;
    if (!nativeReady.exchange(true)) LogKoviRoute("NativeFull ready. source={}", cause);
    TryStartCountdown(cause);
}

void KoviNativeFullSession::TryStartCountdown(std::string_view cause) {
    if (fullscreenHidden && nativeReady) StartCountdown(cause);
}

void KoviNativeFullSession::StartCountdown(std::string_view cause) {
    // Both paths above may arrive here together; the exchange lets one of them start the
    // countdown.
    if (countdownStarted.exchange(true)) return;
    try {
        KoviAdsBridge::Instance().StartCountClose();
        LogKoviRoute("NativeFull close countdown started. source={}", cause);
    } catch (const std::exception& error) {
        LogKoviRoute("NativeFull close countdown failed: {}", error.what());
    }
}

void KoviNativeFullSession::Complete(Ending ending) {
    // Racing endings, such as a close and a watchdog timeout, are settled here: the first supplies
    // the reason and the later ones are dropped.
    if (completed.exchange(true)) return;
    PostKoviNativeFullToMainThread(
        [self = shared_from_this(), ending = std::move(ending)] { self->notices.onEnded(*self, ending); });
}

}  // namespace gabblo
