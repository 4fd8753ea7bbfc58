#pragma once

#include <functional>

#include "base/Action.h"
#include "sdk/AdsRevenueInfo.h"

namespace gabblo {

/// What the native-ad SDK reports about one load or show. Each may be empty. They run on the SDK's threads, for as long
/// as the SDK cares to keep them: they must own what they touch.
struct NativeAdsListener {
    Action onAdClosed;
    Action onAdLoaded;
    Action onAdFailedToLoad;
    Action onAdClicked;
    Action onAdImpression;
    Action onAdOpened;
    std::function<void(const AdsRevenueInfo&)> onAdsRevenue;

    /// Which id of the load's list is on screen. Heard by loads of an id list, shows of a loaded ad and icon shows.
    std::function<void(int positionInIdArray)> onAdShowing;

    /// Heard by full-screen shows.
    std::function<void(bool hasAds)> onHasAds;
};

}  // namespace gabblo
