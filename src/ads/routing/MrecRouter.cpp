/*
 * Places and shows the medium rectangle on the preferred network and hides the other's. A failed
 * load moves the request to the second network with the same position, and a failure there goes to
 * the caller.
 */
#include "ads/routing/MrecRouter.h"

#include "ads/AdsManager.h"
#include "ads/routing/AdNetworks.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {

bool MrecRouter::CanShowMRec() const {
    return ads.CanShowPaidAds() && RemoteConfig::enable_mrec_or_native;
}

void MrecRouter::SetupMRec(float x, float y) {
    if (!CanShowMRec()) return HideMRec();
    AdNetworks::InOrder(RemoteConfig::enable_mrec_admob_or_max).first.adapter.SetupMRec(x, y);
}

void MrecRouter::ShowMRec(float x, float y, Action onLoaded, Action onFailed) {
    SetupMRec(x, y);
    if (!CanShowMRec()) return Invoke(onFailed);

    const bool admobFirst = RemoteConfig::enable_mrec_admob_or_max;
    // Everything is captured by value, because the failure may come after ShowMRec has returned.
    const auto fallBack = [=] { AdNetworks::InOrder(admobFirst).second.adapter.ShowMRec(x, y, onLoaded, onFailed); };
    const auto [first, second] = AdNetworks::InOrder(admobFirst);
    second.adapter.HideMRec();
    first.adapter.ShowMRec(x, y, onLoaded, fallBack);
}

void MrecRouter::HideMRec() {
    AdNetworks::Admob().HideMREC();
    AdNetworks::Max().HideMRec();
}

}  // namespace gabblo
