#pragma once

#include "ads/native/views/NativeBanner.h"
#include "engine/flow/Task.h"

namespace gabblo {

/// Chooses the one bottom banner: the native one, AdMob's or MAX's.
class BannerRouter {
public:
    BannerRouter(AdsManager& ads, NativeBanner& native) : ads(ads), native(native) {}

    bool IsAllowed() const;
    bool IsBannerShowing() const;
    void ShowBanner();
    void HideBanner();

    /// Waits a while for the normal banner, so that it does not come up over the native one afterwards.
    void ForceNativeBanner();
    void RestoreBanner();

    // AdMob's banner has reported its load.
    void HandleBannerLoadFail();
    void HandleBannerLoaded();

private:
    bool WantsRegularBanner() const { return isRegularBannerRequested && !native.IsKoviNativeBannerShowing(); }
    void ShowRegularBanner();
    void HideRegularBanner();
    Task<> ForceWhenBannerShows();

    AdsManager& ads;
    NativeBanner& native;
    bool isRegularBannerRequested = false;
    bool isBannerNativeForced = false;
    Routine forceNativeBannerRoutine;
};

}  // namespace gabblo
