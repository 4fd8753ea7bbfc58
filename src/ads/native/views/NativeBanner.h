#pragma once

#include "ads/native/NativeRequests.h"
#include "ads/native/NativeRoute.h"

namespace gabblo {

/// The native banner at the bottom of the screen. Main thread only; just the latest show's callbacks count.
class NativeBanner {
public:
    NativeBanner(AdsManager& ads, NativeRoute& route) : ads(ads), route(route) {}

    /// From the request until it fails, closes or is hidden.
    bool IsKoviNativeBannerShowing() const { return state != State::Hidden; }

    /// True when it was asked for, or will be once the native full-screen ad is over.
    bool TryShowKoviNativeBanner(const NativeBannerRequest& request = {});
    void HideKoviNativeBanner();

    /// Does what was held back during a native full-screen ad.
    void FlushDeferredKoviNativeBanner();

private:
    enum class State { Hidden, Dispatched, Displayed };

    void Dispatch(const NativeBannerRequest& request, const std::string& firstId);
    NativeAdsListener Listen();
    void HandleFailed();
    void HandleClosed();
    void MarkDisplayed(const std::string& logLine);
    void Forget();

    AdsManager& ads;
    NativeRoute& route;
    State state = State::Hidden;
    int koviNativeBannerGeneration = 0;
    std::optional<NativeBannerRequest> deferredKoviNativeBannerShow;
};

}  // namespace gabblo
