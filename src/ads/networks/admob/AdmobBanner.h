#pragma once

#include "ads/networks/LoadCycle.h"
#include "ads/networks/admob/AdmobHeld.h"

namespace gabblo {

/// AdMob's bottom banner. It shows as soon as it has loaded, and is hidden only by being destroyed. Main thread only.
class AdmobBanner {
public:
    AdmobBanner(Component& owner, Event<>& loadSucceeded, Event<>& loadFailed);

    bool IsLoaded() const { return bannerLoaded; }

    /// Leaves an existing view alone, loaded or not.
    void LoadBanner();
    void DestroyBannerView();
    void ReloadIfFailed();

private:
    void CreateBannerView();
    void HandleLoaded();
    void HandleLoadFailed();

    Component& owner;
    Event<>& loadSucceeded;
    Event<>& loadFailed;
    LoadCycle cycle;
    std::optional<AdmobHeld<AdmobBannerView>> bannerView;
    bool bannerLoaded = false;
};

}  // namespace gabblo
