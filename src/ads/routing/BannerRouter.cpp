/*
 * Keeps a single banner at the bottom by choosing between the native banner and those of the two
 * networks. A wanted network banner is remembered in isRegularBannerRequested, so that AdMob's
 * load reports, which come later, can be acted on or dropped. Forcing the native banner waits in a
 * routine, which RestoreBanner stops before it undoes the result.
 */
#include "ads/routing/BannerRouter.h"

#include "ads/AdsManager.h"
#include "ads/routing/AdNetworks.h"
#include "base/Log.h"
#include "core/config/RemoteConfig.h"
#include "engine/flow/Time.h"

namespace gabblo {

bool BannerRouter::IsAllowed() const {
    return ads.CanShowPaidAds() && RemoteConfig::enable_banner_ad;
}

bool BannerRouter::IsBannerShowing() const {
    // Looks at existing adapters only, since a question should not create one; a missing adapter
    // counts as not showing.
    const auto shows = [](const AdNetworkAdapter* adapter) { return adapter && adapter->IsBannerShowing(); };
    return shows(AdmobAdsManager::Existing()) || shows(MaxAdsManager::Existing()) || native.IsKoviNativeBannerShowing();
}

void BannerRouter::ShowBanner() {
    if (!IsAllowed() || native.IsKoviNativeBannerShowing()) return;
    if (!RemoteConfig::enable_banner_or_native) {
        HideRegularBanner();
        if (native.TryShowKoviNativeBanner()) return;
    }
    ShowRegularBanner();
    Log::Info("Show banner");
}

void BannerRouter::HideBanner() {
    HideRegularBanner();
    native.HideKoviNativeBanner();
}

void BannerRouter::ShowRegularBanner() {
    native.HideKoviNativeBanner();
    // Set before the network is asked, so a load report during the call already finds the banner
    // wanted.
    isRegularBannerRequested = true;
    const auto [chosen, other] = AdNetworks::InOrder(RemoteConfig::enable_banner_admob_or_max);
    other.adapter.HideBanner();
    chosen.adapter.ShowBanner();
}

void BannerRouter::HideRegularBanner() {
    isRegularBannerRequested = false;
    AdNetworks::Admob().DestroyBannerView();
    AdNetworks::Max().HideBanner();
}

void BannerRouter::HandleBannerLoadFail() {
    if (!IsAllowed() || !WantsRegularBanner() || !RemoteConfig::enable_banner_admob_or_max) return;
    AdNetworks::Admob().DestroyBannerView();
    AdNetworks::Max().ShowBanner();
    Log::Error("Admob Banner fall -> Change to Max Banner");
}

void BannerRouter::HandleBannerLoaded() {
    // A banner that loads after it was hidden, or after the native one came up, is destroyed.
    if (!WantsRegularBanner()) return AdNetworks::Admob().DestroyBannerView();
    if (AdNetworks::Max().IsBannerShowing()) AdNetworks::Max().HideBanner();
    Log::Error("Admob Banner loaded");
}

void BannerRouter::ForceNativeBanner() {
    if (!forceNativeBannerRoutine.IsRunning() && !isBannerNativeForced)
        forceNativeBannerRoutine = ads.Run(ForceWhenBannerShows());
}

Task<> BannerRouter::ForceWhenBannerShows() {
    constexpr double patienceSeconds = 6;
    const double deadline = Time::Real() + patienceSeconds;
    co_await Until([&] { return IsBannerShowing() || Time::Real() >= deadline; });
    // Up to six seconds have passed, so both conditions are tested again.
    if (!IsAllowed() || native.IsKoviNativeBannerShowing()) co_return;

    HideRegularBanner();
    isBannerNativeForced = native.TryShowKoviNativeBanner();
    if (!isBannerNativeForced) ShowRegularBanner();
}

void BannerRouter::RestoreBanner() {
    forceNativeBannerRoutine.Stop();
    // The exchange clears the flag, so a second call changes nothing.
    if (!std::exchange(isBannerNativeForced, false)) return;
    native.HideKoviNativeBanner();
    ShowBanner();
}

}  // namespace gabblo
