#pragma once

#include <string>
#include <vector>

#include "ads/bridge/NativeAdsListener.h"
#include "ads/bridge/NativePlacements.h"

namespace gabblo {

/// The only code that talks to the in-house native-ad SDK: each operation is one call on its Java instance. The game
/// goes through `KoviAdsBridge`.
///
/// Callable from any thread. Before `Init` an operation logs an error and does nothing. Errors of a direct call reach
/// the caller as `JavaError`; those of a posted call stay on the UI thread.
class AndroidSdkBridge {
public:
    using AdsRevenueInfo = gabblo::AdsRevenueInfo;
    using Ids = std::vector<std::string>;
    using Listener = NativeAdsListener;

    static AndroidSdkBridge& Instance();

    /// May be called again, with other settings.
    static void Init(const NativeSdkSettings& settings);

    // Direct calls, made on the caller's thread.
    void SetPurchased(bool isPurchased);
    bool IsPurchased();
    void InitAppOpen(const std::string& appOpenAdId);
    void OnAppForeground();
    void LoadAppOpenAd();
    bool IsAppOpenAdShowing();
    void LoadNative(const std::string& adUnitId, Listener listener = {});
    void PreloadNativeFull(const std::string& nativeAdUnitId, Listener listener = {});
    void LoadNative(const Ids& adUnitIds, Listener listener = {}, const std::string& placementId = DefaultPlacementId);
    void LoadNativeBanner(const Ids& adUnitIds, Listener listener = {},
                          const std::string& placementId = DefaultPlacementId);
    void LoadNativeCollapseStyle1(const Ids& adUnitIds, Listener listener = {},
                                  const std::string& placementId = DefaultPlacementId);
    void LoadNativeCollapseStyle2(const Ids& firstAdUnitIds, const Ids& secondAdUnitIds, Listener listener = {},
                                  const std::string& placementId = DefaultPlacementId);
    void LoadNativeFull(const Ids& adUnitIds, Listener listener = {},
                        const std::string& placementId = DefaultPlacementId);
    void StartCountClose();

    // Calls posted to the UI thread, where they run in order. Their listeners are made there too.
    void ShowBanner(BannerPlacement placement = {});
    void LoadInterstitialAd();
    void LoadAndShowInterstitial(Action onAdsClose = {});
    void LoadRewardAd();
    void LoadAndShowRewardAd(RewardAdCallbacks callbacks = {});
    void LoadRewardInterstitialAd();
    void LoadAndShowRewardInterstitialAd(Action onRewardEarned = {}, Action onDismissed = {});

    void ShowNativeAd(const std::string& adUnitId, const NativeAdPlacement& at = {}, Listener listener = {});
    void ShowLoadedNativeAd(const NativeAdPlacement& at = {}, Listener listener = {});
    void HideNativeAd();
    void HideNativeWithPlacementId(const std::string& placementId);
    void HideAllAds();

    /// Answers whether the call was posted.
    bool ConfigureNativeBanner(const NativeBannerLook& look = {});
    void ShowNativeBanner(const std::string& adUnitId, const NativeBannerPlacement& at = {}, Listener listener = {});
    void ShowLoadedNativeBanner(const NativeBannerPlacement& at = {}, Listener listener = {});

    void ShowNativeCollapseStyle1(const std::string& adUnitId, const NativeCollapsePlacement& at = {},
                                  Listener listener = {});
    void ShowNativeCollapseStyle2(const std::string& firstAdUnitId, const std::string& secondAdUnitId,
                                  const NativeCollapsePlacement& at = {}, Listener listener = {});
    void ShowLoadedNativeCollapseStyle1(const NativeCollapsePlacement& at = {}, Listener listener = {});
    void ShowLoadedNativeCollapseStyle2(const NativeCollapsePlacement& at = {}, Listener listener = {});

    /// Hears only of closing, loading, failing and revenue.
    void LoadNativeIcon(const Ids& adUnitIds, const NativeIconLoad& load = {}, Listener listener = {});

    /// Both raise `std::out_of_range` for an icon without a size, before anything else.
    void ShowNativeIcon(const std::string& adUnitId, const NativeIconPlacement& at, Listener listener = {});
    void ShowLoadedNativeIcon(const NativeIconPlacement& at, Listener listener = {});
    void HideNativeIcon(const std::string& placementId = DefaultPlacementId);

    void ShowNativeFull(const std::string& nativeAdUnitId, Listener listener = {});
    void ShowNativeFullWidthStyle(const NativeFullUnits& units, int style = 0, Listener listener = {});
    void ShowLoadedNativeFull(Listener listener = {}, const std::string& placementId = DefaultPlacementId);

    /// Before `Init` it answers at once, with `onHasAds(false)` and then `onAdClosed`.
    void ShowLoadedNativeFullWidthStyle(const NativeFullPlacement& at = {}, Listener listener = {});

    /// The same without `onAdShowing`. The placement already names the ad, so `units` goes unused.
    void ShowLoadedNativeFullWidthStyle(const NativeFullUnits& units, const NativeFullPlacement& at, Listener listener);

    /// Starts the close countdown behind whatever UI work is queued when the UI thread gets to it.
    void StartCountCloseOnUiThread();

    virtual ~AndroidSdkBridge() = default;

protected:
    AndroidSdkBridge() = default;

    /// What every operation with a listener makes of it first, on the caller's thread.
    virtual Listener Wrap(Listener listener) const { return listener; }
};

}  // namespace gabblo
