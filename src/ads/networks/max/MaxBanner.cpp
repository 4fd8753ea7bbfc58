/*
 * Controls MAX's banner by its ad unit id and keeps two flags, one for a finished load and one for
 * a wish to show it. The banner counts as showing only when both are set.
 */
#include "ads/networks/max/MaxBanner.h"

#include "ads/AdsPolicy.h"
#include "base/Log.h"
#include "sdk/Services.h"

namespace gabblo {

void MaxBanner::Start(Color background) {
    sdkEvents.TrackRevenue();
    // Stays set after the first load; a failed refresh does not clear it.
    sdkEvents.On(&MaxAdEvents::loaded, [this] { bannerLoaded = true; });
    sdkEvents.On(&MaxAdEvents::loadFailed, [this](const std::string& adUnitId, const std::string& error) {
        if (AdsPolicy::BlockPaidAds()) return;
        Log::Info("Banner MAX Loaded Fail : {0}->{1}", adUnitId, error);
        // Only a banner that is wanted is asked for again.
        if (bannerShown) Show();
    });

    MaxSdk& sdk = Services::Get().max;
    const std::string adUnitId = sdkEvents.AdUnitId();
    sdk.SetBannerExtraParameter(adUnitId, "adaptive_banner", "false");
    sdk.CreateView(AdFormat::Banner, adUnitId, AdAnchor::Bottom);
    sdk.SetBannerBackgroundColor(adUnitId, {background.r, background.g, background.b, background.a});
}

void MaxBanner::Show() {
    if (AdsPolicy::BlockPaidAds()) return;
    Services::Get().max.ShowView(AdFormat::Banner, sdkEvents.AdUnitId());
    bannerShown = true;
}

void MaxBanner::Hide() {
    // Unlike Show, this also runs while paid ads are blocked, so a banner already on screen can be
    // taken down.
    Services::Get().max.HideView(AdFormat::Banner, sdkEvents.AdUnitId());
    bannerShown = false;
}

}  // namespace gabblo
