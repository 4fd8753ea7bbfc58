#pragma once

#include "ads/networks/admob/AdmobBanner.h"
#include "ads/networks/admob/AdmobFullscreenSlot.h"
#include "ads/networks/admob/AdmobMrec.h"
#include "core/Singleton.h"

namespace gabblo {

/// The adapter of the AdMob network. It starts the SDK when it first runs, loads the app-open and start-up ads at once
/// and the rest when the boot scene has handed over. Main thread only, events included.
class AdmobAdsManager : public ZELQ::Ads::SingletonDontDestroy<AdmobAdsManager>, public AdNetworkAdapter {
public:
    /// Closes the app-open or no-video ad that it was made for, as if the SDK had said so.
    using CloseCompletion = std::shared_ptr<const Action>;

    AdmobAdsManager();

    /// Trips to the background and back are passed on only while it is set.
    bool ActiveForeground = false;

    /// Gets true after an app-open ad or any interstitial has closed, and false when no start-up ad could be shown.
    std::function<void(bool)> OnComplete;

    Event<> OnForeground;  ///< not while paid ads are blocked
    Event<> OnBackground;
    Event<> OnBannerLoadSuccess;
    Event<> OnBannerLoadFail;
    Event<> OnMobileAdsReady;        ///< once, when `IsMobileAdsReady` turns true
    Event<> OnResumeAdFailedToShow;  ///< the ad of `ShowInterNoVideo2`

    void SetActiveForeground() { ActiveForeground = true; }
    bool IsMobileAdsReady() const { return isMobileAdsReady; }

    /// From the request to show any full-screen ad until its end has been handled.
    bool IsShowingAd() const;

    /// The start-up ad has opened at least once in this run.
    bool HasOpenedInterNoVideo() const { return hasOpenedInterNoVideo; }

    void LoadRemainingAdsAfterLoading();
    void OnLoadAds();
    void RecoverAfterReconnect() override;

    bool HasAppOpenAd() const override { return appOpenAd.IsReady(); }
    bool IsAppOpenAvailable() const { return HasAppOpenAd(); }
    bool HasInterNoVideo() const { return interstitialNotVideo.IsReady(); }
    bool HasInterNoVideo2() const { return interstitialNotVideo2.IsReady(); }
    bool HasInter() const override { return interstitial.IsReady(); }
    bool HasReward() const override { return rewardedAd.IsReady(); }

    void ShowAppOpenAds();

    /// The start-up ad, or else the app-open ad.
    void ShowInterNoVideo();
    void ShowOpenAdsOrInterstitialNoVideo(std::function<void(bool)> onComplete);

    /// The resume ad. Answers whether it was asked to show.
    bool ShowInterNoVideo2();

    void ShowInterstitialVideo(FullscreenAdCallbacks callbacks);
    void ShowRewarded(FullscreenAdCallbacks callbacks);

    /// Null unless an app-open or no-video ad is showing.
    CloseCompletion StartupCloseCallback() const { return pendingStartupCloseCallback; }

    /// Runs `expected` if it is still the pending one, and answers whether that left no ad showing.
    bool TryRecoverStartupAdClose(CloseCompletion expected);

    void ShowBanner() override { banner.LoadBanner(); }
    void DestroyBannerView() { banner.DestroyBannerView(); }
    bool HasBanner() const { return banner.IsLoaded(); }

    void SetupMREC(float x, float y) { mrec.Setup(AdPoint{x, y}); }
    void ShowMREC(float x, float y, Action onLoaded, Action onFail) { mrec.Show(AdPoint{x, y}, onLoaded, onFail); }
    void HideMREC() { mrec.Hide(); }
    bool IsMrecLoaded() const { return mrec.IsLoaded(); }
    void ClearMrecCallbacks() { mrec.ClearCallbacks(); }

    // In the centre of the screen.
    void LoadMREC() { mrec.Setup(AdAnchor::Center); }
    void ShowMREC() { mrec.Show(AdAnchor::Center, {}, {}); }

    // The same operations, under the names that both networks answer to.
    void ShowInterstitialAds(FullscreenAdCallbacks callbacks) override { ShowInterstitialVideo(std::move(callbacks)); }
    void ShowRewardedAds(FullscreenAdCallbacks callbacks) override { ShowRewarded(std::move(callbacks)); }
    void HideBanner() override { DestroyBannerView(); }
    bool IsBannerShowing() const override { return HasBanner(); }
    void SetupMRec(float x, float y) override { SetupMREC(x, y); }
    void ShowMRec(float x, float y, Action onLoaded, Action onFail) override { ShowMREC(x, y, onLoaded, onFail); }
    void HideMRec() override { HideMREC(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void InitMobileAds();
    void HandleMobileAdsReady();
    void TryLoadRemainingAds();
    void ShowStartupAd(AdmobFullscreenSlot& slot, FullscreenAdCallbacks callbacks);
    Task<> CompleteAtEndOfFrame();
    void OnAppStateChanged(AppState state);
    void DestroyCachedPaidAds();

    AdmobFullscreenSlot appOpenAd;
    AdmobFullscreenSlot interstitialNotVideo;
    AdmobFullscreenSlot interstitialNotVideo2;
    AdmobFullscreenSlot interstitial;
    AdmobFullscreenSlot rewardedAd;
    AdmobBanner banner{*this, OnBannerLoadSuccess, OnBannerLoadFail};
    AdmobMrec mrec{*this};
    CloseCompletion pendingStartupCloseCallback;
    Subscription appStateListener;
    Subscription removedAdsListener;
    bool mobileAdsInitializing = false;
    bool isMobileAdsReady = false;
    bool loadingCompleted = false;
    bool remainingAdsLoaded = false;
    bool hasOpenedInterNoVideo = false;
};

}  // namespace gabblo
