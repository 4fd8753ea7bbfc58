/*
 * Works out each answer from the current save, shop and remote switch. The blocks build on each
 * other: whatever blocks rewarded ads also blocks paid ones.
 */
#include "ads/AdsPolicy.h"

#include "core/config/RemoteConfig.h"
#include "core/save/DataManager.h"
#include "store/IAPManager.h"

namespace gabblo {

bool AdsPolicy::IsRemoveAdsActive() {
    return DataManager::Instance()->IAPPref().IsRemoveAds();
}

bool AdsPolicy::IsRemoveAdsPurchaseInProgress() {
    // Without a shop, no purchase is in progress.
    return IAPManager::instance && IAPManager::instance->IsProductPurchaseInProgress(IAPProductRole::RemoveAds);
}

bool AdsPolicy::BlockRewardedAds() {
    return IsMarketingMode || IsGameplayTestMode || !RemoteConfig::can_use_ads;
}

bool AdsPolicy::BlockPaidAds() {
    // A purchase still under way already counts.
    return BlockRewardedAds() || IsRemoveAdsActive() || IsRemoveAdsPurchaseInProgress();
}

}  // namespace gabblo
