#pragma once

#include <atomic>

namespace gabblo {

/// Whether ads may be loaded or shown right now; nothing is cached. Paid ads are all but the rewarded ones, which the
/// player asks for and no purchase removes. The questions are for the main thread.
struct AdsPolicy {
    /// No ads of any kind, and no analytics collection.
    static inline std::atomic<bool> IsMarketingMode = false;

    /// No ads of any kind.
    static inline std::atomic<bool> IsGameplayTestMode = false;

    static void SetMarketingMode(bool on) { IsMarketingMode = on; }
    static void SetGameplayTestMode(bool on) { IsGameplayTestMode = on; }

    static bool IsRemoveAdsActive();
    static bool IsRemoveAdsPurchaseInProgress();

    static bool BlockRewardedAds();
    static bool BlockPaidAds();
    static bool CanShowPaidAds(bool isTest) { return !isTest && !BlockPaidAds(); }
};

}  // namespace gabblo
