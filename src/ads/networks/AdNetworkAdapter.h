#pragma once

#include "base/Action.h"

namespace gabblo {

/// The callbacks of one full-screen show. Each may be empty and runs at most once, on the main thread unless it says
/// otherwise. Every show ends with either `onFail` or `onClosed`, also when ads are removed meanwhile or the network
/// never reports back.
struct FullscreenAdCallbacks {
    /// An interstitial closed, or a rewarded ad's reward was earned. Before `onClosed`, but for an AdMob reward that
    /// arrives late.
    Action onComplete;

    /// Nothing was ready (then within the call), or the ad could not be shown.
    Action onFail;
    Action onDisplay;
    Action onHidden;

    /// On the SDK's thread, while the ad still covers the game: they must own what they touch.
    Action onBackgroundDisplay;
    Action onBackgroundHidden;

    /// Within the call: the two hooks above will not come, but the ad still shows.
    Action onBackgroundHookFailed;
    Action onClosed;
};

/// One action after the other; the second may be empty.
inline Action Then(Action first, Action second) {
    return [first = std::move(first), second = std::move(second)] {
        first();
        Invoke(second);
    };
}

/// What both networks' adapters offer, so that the routing between them is written once. Main thread only. Everything
/// but rewarded ads answers no, or does nothing, while paid ads are blocked.
class AdNetworkAdapter {
public:
    virtual ~AdNetworkAdapter() = default;

    virtual bool HasInter() const = 0;
    virtual bool HasReward() const = 0;
    virtual bool HasAppOpenAd() const = 0;

    virtual void ShowInterstitialAds(FullscreenAdCallbacks callbacks) = 0;
    virtual void ShowRewardedAds(FullscreenAdCallbacks callbacks) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShowing() const = 0;

    /// In dp from the top left corner of the screen. One of `ShowMRec`'s callbacks runs, unless a later show, a hide or
    /// ad removal drops both.
    virtual void SetupMRec(float x, float y) = 0;
    virtual void ShowMRec(float x, float y, Action onLoaded, Action onFail) = 0;
    virtual void HideMRec() = 0;

    /// Loads at once whatever is missing, instead of waiting for its retry.
    virtual void RecoverAfterReconnect() = 0;
};

}  // namespace gabblo
