#pragma once

#include "ads/native/NativePools.h"

namespace gabblo {

/// Starts the in-house native-ad SDK, again whenever its settings change, and says whether it may be used.
class NativeRoute {
public:
    explicit NativeRoute(AdsManager& ads) : ids(ads), pools(ads, ids), ads(ads) {}

    bool IsInitialized() const { return koviAdsInitializedConfigSignature.has_value(); }

    /// Starts it if need be. Without an id of any format it is started only for a caller that brings its own.
    bool CanUseKoviRoute(const NativeAdIds::Ids& requestedNativeIds = {});

    /// Tells the SDK of the purchase, and has it hide everything.
    void ApplyKoviRemoveAds();

    const NativeAdIds ids;
    NativePools pools;

private:
    bool InitializeKoviAdsIfNeeded(const NativeAdIds::Ids& requestedNativeIds);
    void SetKoviPurchasedState();

    AdsManager& ads;
    std::optional<std::string> koviAdsInitializedConfigSignature;
};

}  // namespace gabblo
