#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/bridge/NativeAdsListener.h"
#include "ads/bridge/NativePlacements.h"

namespace gabblo {

/// The native-ad SDK's surface for iOS. Callbacks wait in a registry under integer handles, by which a native plug-in
/// reports back. There is no plug-in here, so each operation ends at once, on the caller's thread, as one without an
/// ad. Callable from any thread.
class IosSdkBridge {
public:
    using AdsRevenueInfo = gabblo::AdsRevenueInfo;
    using Ids = std::vector<std::string>;
    using Listener = NativeAdsListener;

    // The shapes of the two entry points, as the plug-in calls them.
    using KoviAdsVoidCallback = void (*)(int handle);
    using KoviAdsNativeCallback = void (*)(int handle, const char* eventName, const char* adPlatform,
                                           const char* adFormat, const char* adUnitId, std::int64_t valueMicros,
                                           const char* currencyCode);

    static IosSdkBridge& Instance();

    /// An empty callback gets handle 0. Any other runs at most once.
    static int RegisterVoidCallback(Action callback);

    /// The set stays until "closed", or until "failed" unless it is kept after failure.
    static int RegisterNativeCallbacks(Listener listener, bool keepAfterFailure = false);

    /// Unknown handles and event names are ignored, and a null text reads as empty. "showing" and "hasAds" carry their
    /// value in `valueMicros`.
    static void OnVoidCallback(int handle);
    static void OnNativeCallback(int handle, const char* eventName, const char* adPlatform, const char* adFormat,
                                 const char* adUnitId, std::int64_t valueMicros, const char* currencyCode);

    static void Init(const NativeSdkSettings& settings);

    void SetPurchased(bool) {}
    bool IsPurchased() { return false; }
    void InitAppOpen(const std::string&) {}
    void OnAppForeground() {}
    void LoadAppOpenAd() {}
    bool IsAppOpenAdShowing() { return false; }
    void ShowBanner(BannerPlacement = {}) {}
    void LoadInterstitialAd() {}
    void LoadRewardAd() {}
    void LoadRewardInterstitialAd() {}
    void HideNativeAd() {}
    void HideNativeWithPlacementId(const std::string&) {}
    void HideAllAds() {}
    void HideNativeIcon(const std::string& = DefaultPlacementId) {}
    void StartCountClose() {}

    void LoadAndShowInterstitial(Action onAdsClose = {}) { Invoke(onAdsClose); }
    void LoadAndShowRewardAd(RewardAdCallbacks callbacks = {}) { Invoke(callbacks.onLoadFail); }
    void LoadAndShowRewardInterstitialAd(Action = {}, Action onDismissed = {}) { Invoke(onDismissed); }

    // These fail.
    void LoadNative(const std::string&, Listener listener = {}) { Fail(listener, false); }
    void ShowNativeAd(const std::string&, const NativeAdPlacement& = {}, Listener listener = {}) {
        Fail(listener, false);
    }
    void ShowNativeBanner(const std::string&, const NativeBannerPlacement& = {}, Listener listener = {}) {
        Fail(listener, false);
    }

    // These fail, and their callbacks stay registered.
    void LoadNative(const Ids&, Listener listener = {}, const std::string& = DefaultPlacementId) { Fail(listener); }
    void LoadNativeBanner(const Ids&, Listener listener = {}, const std::string& = DefaultPlacementId) {
        Fail(listener);
    }
    void LoadNativeCollapseStyle1(const Ids&, Listener listener = {}, const std::string& = DefaultPlacementId) {
        Fail(listener);
    }
    void LoadNativeCollapseStyle2(const Ids&, const Ids&, Listener listener = {},
                                  const std::string& = DefaultPlacementId);
    void LoadNativeFull(const Ids&, Listener listener = {}, const std::string& = DefaultPlacementId) { Fail(listener); }
    void PreloadNativeFull(const std::string&, Listener listener = {}, const std::string& = DefaultPlacementId) {
        Fail(listener);
    }
    void LoadNativeIcon(const Ids&, const NativeIconLoad& = {}, Listener listener = {}) { Fail(listener); }

    // These close.
    void ShowNativeCollapseStyle1(const std::string&, const NativeCollapsePlacement& = {}, Listener listener = {}) {
        Close(listener);
    }
    void ShowNativeCollapseStyle2(const std::string&, const std::string&, const NativeCollapsePlacement& = {},
                                  Listener listener = {}) {
        Close(listener);
    }
    void ShowLoadedNativeAd(const NativeAdPlacement& = {}, Listener listener = {}) { Close(listener); }
    void ShowLoadedNativeBanner(const NativeBannerPlacement& = {}, Listener listener = {}) { Close(listener); }
    void ShowLoadedNativeCollapseStyle1(const NativeCollapsePlacement& = {}, Listener listener = {}) {
        Close(listener);
    }
    void ShowLoadedNativeCollapseStyle2(const NativeCollapsePlacement& = {}, Listener listener = {}) {
        Close(listener);
    }

    // These close too, but first raise `std::out_of_range` for an icon without a size.
    void ShowNativeIcon(const std::string&, const NativeIconPlacement& at, Listener listener = {}) {
        ShowLoadedNativeIcon(at, listener);
    }
    void ShowLoadedNativeIcon(const NativeIconPlacement& at, Listener listener = {});

    // These report that there is no ad, and close.
    void ShowNativeFull(const std::string&, Listener listener = {}) { CloseWithoutAds(listener); }
    void ShowNativeFullWidthStyle(const NativeFullUnits&, int = 0, Listener listener = {}) {
        CloseWithoutAds(listener);
    }
    void ShowLoadedNativeFull(Listener listener = {}, const std::string& = DefaultPlacementId) {
        CloseWithoutAds(listener);
    }
    void ShowLoadedNativeFullWidthStyle(const NativeFullPlacement& = {}, Listener listener = {}) {
        CloseWithoutAds(listener);
    }

private:
    IosSdkBridge() = default;

    static void Fail(const Listener& listener, bool keepAfterFailure = true);
    static void Close(const Listener& listener);
    static void CloseWithoutAds(const Listener& listener);
};

}  // namespace gabblo
