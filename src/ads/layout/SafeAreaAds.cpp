/*
 * Answers from the test value when it is set, otherwise from an already existing manager.
 */
#include "ads/layout/SafeAreaAds.h"

#include "ads/AdsManager.h"

namespace gabblo {

bool SafeAreaAds::IsBannerShowing() {
    const AdsManager* adsManager = AdsManager::Existing();
    return TestBannerShowing.value_or(adsManager && adsManager->IsBannerShowing());
}

}  // namespace gabblo
