/*
 * Runs a full-screen ad through MAX, which finds it by format and ad unit id, so no ad object is
 * held here. The SDK's events drive the base slot's load cycle and its displayed, hidden and
 * closed steps. Interstitial and rewarded shows also listen to the raw events, to hear of a moment
 * before the main thread does.
 */
#include "ads/networks/max/MaxFullscreenSlot.h"

#include "ads/networks/max/MaxFullscreenBackgroundCallbacks.h"
#include "sdk/Services.h"

namespace gabblo {

void MaxFullscreenSlot::Start() {
    sdkEvents.TrackRevenue();
    sdkEvents.On(&MaxAdEvents::loaded, [this] { cycle.Succeed(); });
    // While ads are blocked, a failed load cancels the cycle instead of counting as a failure.
    sdkEvents.On(&MaxAdEvents::loadFailed, [this] { IsBlocked() ? cycle.Cancel() : cycle.Fail(); });
    sdkEvents.On(&MaxAdEvents::displayFailed, [this] { HandleFailedToShow(); });
    sdkEvents.On(&MaxAdEvents::rewardReceived, [this] { rewardEarned = true; });
    sdkEvents.On(&MaxAdEvents::displayed, [this](const std::string& adUnitId, const MaxAdInfo& info) {
        // Covers the case where the raw event was not heard; the hook still runs only once. An
        // app-open ad has no hook here.
        Invoke(backgroundDisplay.hear, adUnitId, info);
        HandleDisplayed();
    });
    sdkEvents.On(&MaxAdEvents::hidden, [this](const std::string& adUnitId, const MaxAdInfo& info) {
        Invoke(backgroundHidden.hear, adUnitId, info);
        HandleHidden();
        // A repeated hidden event starts no second close, neither while one is waiting nor after
        // the show has ended.
        if (IsShowing() && !closing.IsRunning()) closing = owner.Run(CloseAtEndOfFrame());
    });
    Load();
}

bool MaxFullscreenSlot::CanShow() const {
    return Services::Get().max.IsReady(format, AdUnitId());
}

void MaxFullscreenSlot::RequestLoad() {
    Services::Get().max.Load(format, AdUnitId());
}

void MaxFullscreenSlot::RequestShow(const FullscreenAdCallbacks& callbacks) {
    using Raw = MaxFullscreenBackgroundCallbacks;
    // CompletesAtClose reads this for rewarded ads, so a reward from an earlier show must not
    // carry over.
    rewardEarned = false;
    if (format != AdFormat::AppOpen) {
        const bool rewarded = format == AdFormat::Rewarded;
        backgroundDisplay = Attach(rewarded ? Raw::OnRewardedDisplayedEvent : Raw::OnInterstitialDisplayedEvent,
                                   callbacks.onBackgroundDisplay);
        backgroundHidden = Attach(rewarded ? Raw::OnRewardedHiddenEvent : Raw::OnInterstitialHiddenEvent,
                                  callbacks.onBackgroundHidden);
        // Hooks and receiver both have to be in place before Show, or the display could go
        // unheard.
        Raw::EnsureInstalled();
    }
    Services::Get().max.Show(format, AdUnitId());
}

MaxFullscreenSlot::BackgroundHook MaxFullscreenSlot::Attach(MaxAdEvents::AdEvent& rawEvent, Action hook) const {
    // A raw event serves every ad unit of its format, so the id picks out this slot's ad. It is
    // captured here, so a later UseAdUnit does not disturb a show under way.
    const auto hear = [expected = AdUnitId(), once = Once(std::move(hook))](const std::string& adUnitId,
                                                                            const MaxAdInfo&) {
        if (adUnitId == expected) once();
    };
    return {hear, rawEvent.Subscribe(hear)};
}

void MaxFullscreenSlot::Release() {
    backgroundDisplay = {};
    backgroundHidden = {};
}

Task<> MaxFullscreenSlot::CloseAtEndOfFrame() {
    // The reward may still arrive in the frame of the close.
    co_await EndOfFrame();
    HandleClosed();
}

}  // namespace gabblo
