#pragma once

#include "ads/bridge/NativeAdsListener.h"
#include "ads/native/KoviNativePoolState.h"
#include "ads/native/NativeAdIds.h"
#include "ads/native/NativeFormats.h"

namespace gabblo {

/// Keeps native ads preloaded in the SDK, so that a show can start at once. Main thread only, without a lock: the SDK's
/// answers are brought there, since a reload has to ask the ad policy. Every operation raises `std::logic_error` when
/// called on another thread.
class NativePools {
public:
    using Ids = NativeAdIds::Ids;

    NativePools(AdsManager& ads, const NativeAdIds& ids) : ads(ads), ids(ids) {}

    /// `onlyMissing` leaves out the pools that are ready or loading.
    void PreloadKoviNativePools(bool onlyMissing);

    /// Held back while a native full-screen ad is up, until `FlushDeferredBannerPreload`.
    void PreloadKoviNativeBannerAds();
    void FlushDeferredBannerPreload();
    void PreloadKoviNativeFullAds();

    /// `style` is 1 or 2.
    void PreloadKoviNativeCollapseAds(int style);

    // Each uses up the waiting ad, if there is one.
    bool TakeBanner();
    bool TakeCollapse(int style);
    std::optional<int> TakeFullTier(const Ids& fullIds);

    bool IsFullLoading() const;

private:
    /// A pool whose ids all load into one placement.
    struct Load {
        std::string name;
        int expectedCallbacks = 0;
        RevenueListener onRevenue;
        std::function<void(NativeAdsListener)> dispatch;
        Action restart;
    };

    KoviNativePoolState& CollapsePool(int style) {
        return style == 1 ? koviNativeCollapse1Pool : koviNativeCollapse2Pool;
    }

    void Preload(KoviNativePoolState& pool, const Load& load);
    NativeAdsListener Listen(std::function<void(bool loaded)> count, RevenueListener onRevenue);
    void DispatchFullTier(int cycle, int tier);
    void SyncKoviNativeFullTierState(const Ids& fullIds);
    void CompleteKoviNativeFullTierLoad(int cycle, int tier, bool loaded);

    AdsManager& ads;
    const NativeAdIds& ids;
    KoviNativePoolState koviNativeBannerPool;
    KoviNativePoolState koviNativeCollapse1Pool;
    KoviNativePoolState koviNativeCollapse2Pool;
    KoviNativePoolState koviNativeFullPool;
    Ids koviNativeFullTierIds;
    bool koviNativeBannerPreloadDeferred = false;
};

}  // namespace gabblo
