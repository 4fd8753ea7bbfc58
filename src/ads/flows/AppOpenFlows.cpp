/*
 * Picks the first ad source that can serve a start-up or a resume, and pauses the game only if one
 * was asked. The pickers share one signature and answer whether they asked for an ad, which lets
 * `ShowPaused` wrap each of them in the same checks.
 */
#include "ads/flows/AppOpenFlows.h"

#include "ads/AdsManager.h"
#include "ads/routing/AdNetworks.h"
#include "core/config/RemoteConfig.h"
#include "engine/flow/Time.h"

namespace gabblo {
namespace {

using AdNetworks::Admob;
using AdNetworks::Max;

bool TryShowAppOpenAd() {
    if (Admob().HasAppOpenAd() && !Admob().IsShowingAd()) {
        Admob().ShowAppOpenAds();
    } else if (Max().HasAppOpenAd() && !Max().AdsIsShowing()) {
        Max().ShowOpenAds();
    } else {
        return false;
    }
    return true;
}

bool TryShowStartupAd() {
    // Without the option or a loaded interstitial, start-up falls back to an app-open ad.
    if (!RemoteConfig::enable_inter_or_appopen || !Admob().HasInterNoVideo()) return TryShowAppOpenAd();
    Admob().ShowInterNoVideo();
    return true;
}

bool TryShowResumeAd() {
    return (RemoteConfig::enable_inter_or_appopen_resume && Admob().ShowInterNoVideo2()) || TryShowAppOpenAd();
}

}  // namespace

void AppOpenFlows::ShowStartupAd() {
    if (RemoteConfig::enable_startup_ads && ShowPaused(TryShowStartupAd))
        ads.LastFullscreenAdUnscaledTime = Time::Unscaled();
}

void AppOpenFlows::ShowResumeAd() {
    if (!ads.IsAnyFullscreenAdShowing()) ShowPaused(TryShowResumeAd);
}

void AppOpenFlows::ShowAppOpen() {
    ShowPaused(TryShowAppOpenAd);
}

bool AppOpenFlows::ShowPaused(bool (*tryShow)()) {
    // Read before the ad is requested, so that the scale to restore is the one the game had set.
    const float timeScaleBefore = Time::Scale();
    if (!ads.CanShowPaidAds() || !tryShow()) return false;
    ads.PauseUntilFullscreenAdClosed(timeScaleBefore);
    return true;
}

}  // namespace gabblo
