#pragma once

#include "ads/networks/max/MaxBanner.h"
#include "ads/networks/max/MaxFullscreenSlot.h"
#include "ads/networks/max/MaxMrec.h"
#include "core/Singleton.h"

namespace gabblo {

/// The adapter of the AppLovin MAX network. It starts the app-event SDK when it first runs, and MAX itself when asked.
/// Main thread only.
class MaxAdsManager : public ZELQ::Ads::SingletonDontDestroy<MaxAdsManager>, public AdNetworkAdapter {
public:
    /// Game time for which `AdsIsShowing` outlasts an ad.
    static constexpr float closeTailSeconds = 5;

    Color bannerColor{0, 0, 0, 1};

    void InitMax();
    void RecoverAfterReconnect() override;

    /// An interstitial or rewarded ad is in progress: without the close tail, and with it.
    bool IsFullscreenAdShowing() const { return isFullscreenAdShowing; }
    bool AdsIsShowing() const { return adsIsShowing; }

    /// Sets both of those, for an ad that is not this network's.
    void SetExternalFullscreenAdShowing(bool isShowing) { isFullscreenAdShowing = adsIsShowing = isShowing; }
    bool IsAppOpenBusy() const { return appOpen.IsShowing(); }

    bool HasInter() const override { return interstitial.IsReady(); }
    bool HasReward() const override { return rewarded.IsReady(); }
    bool HasAppOpenAd() const override { return appOpen.IsReady(); }

    void ShowInterstitialAds(FullscreenAdCallbacks callbacks) override { Show(interstitial, std::move(callbacks)); }
    void ShowRewardedAds(FullscreenAdCallbacks callbacks) override { Show(rewarded, std::move(callbacks)); }

    /// Loads one instead when none is ready.
    void ShowOpenAds();
    void ShowOpenAds(std::string adsID);

    void ShowBanner() override { banner.Show(); }
    void HideBanner() override { banner.Hide(); }
    bool IsBannerShowing() const override { return banner.IsShowing(); }

    void SetupMRec(float x, float y) override { mrec.Setup(AdPoint{x, y}); }
    void UpdateRectPosition(float x, float y) { SetupMRec(x, y); }
    void ShowMRec(float x, float y, Action onLoaded, Action onFail) override;
    void ShowMRec() { mrec.Show(mrec.Position(), {}, {}); }
    void HideMRec() override { mrec.Hide(); }
    bool IsMrecLoaded() const { return mrec.IsLoaded(); }

protected:
    void OnStart() override;

private:
    enum class Startup { NotRequested, Starting, Started };

    void StartAppEvents();
    void RequestSdkStart();
    void HandleSdkInitialized();
    void Show(MaxFullscreenSlot& slot, FullscreenAdCallbacks callbacks);
    Task<> CloseTail();
    void HandleRemovedAds();

    MaxFullscreenSlot interstitial{*this, AdFormat::Interstitial};
    MaxFullscreenSlot rewarded{*this, AdFormat::Rewarded};
    MaxFullscreenSlot appOpen{*this, AdFormat::AppOpen};
    MaxBanner banner{*this};
    MaxMrec mrec{*this};
    Subscription initializedListener;
    Subscription removedAdsListener;
    Startup startup = Startup::NotRequested;
    bool isFullscreenAdShowing = false;
    bool adsIsShowing = false;
};

}  // namespace gabblo
