/*
 * Starts the AdMob SDK, decides when each ad slot loads, and turns the slots' callbacks into this
 * manager's events and `OnComplete`. `OnStart` asks for the SDK, whose answer reaches
 * `HandleMobileAdsReady` on the main thread; the ads not needed at start-up also wait for
 * `LoadRemainingAdsAfterLoading`. App-open and no-video ads are shown through `ShowStartupAd`,
 * which keeps a handle by which a caller can end them if their close goes missing. Ad removal
 * drops everything except the rewarded ad.
 */
#include "ads/networks/AdmobAdsManager.h"

#include <thread>

#include <fmt/std.h>

#include "ads/AdsPolicy.h"
#include "ads/networks/OnMainThread.h"
#include "base/Log.h"
#include "core/config/AdmobKeyProvider.h"
#include "core/config/RemoteConfig.h"
#include "core/events/EventDispatcher.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

using Kind = AdmobFullscreenSlot::Kind;

const Kind appOpenKind{
    .format = AdFormat::AppOpen,
    .adType = AdType::AppOpen,
    .adUnitId = AdmobKeyProvider::AppOpenID,
    .clickReport = "OPEN_ADS_DEFAULT",
    .logLoading = [] { Log::Info("Loading the app open ad."); },
    .loadedLog = "App open ad loaded with response : ",
    .failedLog = "app open ad failed to load an ad with error : ",
};

const Kind startupKind{
    .adType = AdType::InterstitialNoVideo,
    .adUnitId = AdmobKeyProvider::InterNoVideoID,
    .backoff = Backoff{4, 8},
    .clickReport = "OPEN_ADS_INTERTITIAL",
    .logLoading = [] { Log::Info("[AdLoad] Load inter no video; thread={}", std::this_thread::get_id()); },
    .failedLog = "interstitial ad failed to load an ad with error : ",
};

const Kind resumeKind{
    .adType = AdType::InterstitialNoVideo2,
    .adUnitId = AdmobKeyProvider::InterNoVideoID2,
    .isOptional = true,
    .backoff = Backoff{4, 8},
    .clickReport = "OPEN_ADS_INTERTITIAL_2",
    .failedLog = "interstitial no-video #2 failed to load an ad with error : ",
};

// The `false` keeps the last wait across a successful load: if two failures waited 4 and 8 seconds
// before the load worked, the next failure waits 8 seconds again instead of 4, until `Recover`
// restarts the back-off.
const Kind interstitialKind{
    .adType = AdType::Interstitial,
    .adUnitId = AdmobKeyProvider::InterstitialID,
    .backoff = Backoff{4, 8, false},
    .failedLog = "Inter Video load fail: ",
};

// With both limits at 5 the wait never grows: doubling gives 0 at first and 10 later, and both are
// clamped to 5 seconds.
const Kind rewardedKind{
    .format = AdFormat::Rewarded,
    .adType = AdType::Reward,
    .adUnitId = AdmobKeyProvider::RewardID,
    .backoff = Backoff{5, 5},
    .failedLog = "Reward load fail: ",
};

}  // namespace

AdmobAdsManager::AdmobAdsManager()
    : appOpenAd(*this, appOpenKind),
      interstitialNotVideo(*this, startupKind),
      interstitialNotVideo2(*this, resumeKind),
      interstitial(*this, interstitialKind),
      rewardedAd(*this, rewardedKind) {}

void AdmobAdsManager::OnCreate() {
    SingletonDontDestroy::OnCreate();
    // A duplicate must not subscribe, or it would handle app-state changes and ad removal a second
    // time.
    if (!IsInstance()) return;
    appStateListener = Services::Get().admob.appStateChanged.Subscribe(
        OnMainThread(*this, [this](AppState state) { OnAppStateChanged(state); }));
    removedAdsListener = EventDispatcher::AddListener<EventDefine::OnRemovedAds>([this] { DestroyCachedPaidAds(); });
}

void AdmobAdsManager::OnStart() {
    if (IsInstance()) InitMobileAds();
}

void AdmobAdsManager::InitMobileAds() {
    if (isMobileAdsReady || std::exchange(mobileAdsInitializing, true)) return;

    // The boot scene waits for the start-up ad, so its load does not wait for a frame.
    Services::Get().admob.Initialize([loadStartupAd = interstitialNotVideo.PrepareLoad(),
                                      announce = OnMainThread(*this, [this] { HandleMobileAdsReady(); })] {
        Invoke(loadStartupAd);
        announce();
    });
}

void AdmobAdsManager::HandleMobileAdsReady() {
    mobileAdsInitializing = false;
    isMobileAdsReady = true;
    Log::Info("[AdLoad] GMA initialized; thread={}", std::this_thread::get_id());
    appOpenAd.Load();
    // Raised after the flag is set, so a listener that asks `IsMobileAdsReady` gets true.
    Log::Guarded([this] { OnMobileAdsReady.Raise(); });
    TryLoadRemainingAds();
}

void AdmobAdsManager::LoadRemainingAdsAfterLoading() {
    loadingCompleted = true;
    TryLoadRemainingAds();
}

void AdmobAdsManager::TryLoadRemainingAds() {
    // Both the SDK's answer and the boot scene lead here, and whichever comes last gets through.
    // The latch is the last operand, so a call that comes too early returns before setting it;
    // otherwise that call would use it up and the second one would load nothing.
    if (!loadingCompleted || !isMobileAdsReady || std::exchange(remainingAdsLoaded, true)) return;
    Log::Info("[AdLoad] Loading completed + GMA ready: load remaining AdMob ads.");
    if (RemoteConfig::enable_inter_or_appopen_resume) interstitialNotVideo2.Load();
    interstitial.Load();
    rewardedAd.Load();
}

// Leaves out `interstitialNotVideo2`, whose first load and recovery depend on a remote-config
// switch.
void AdmobAdsManager::OnLoadAds() {
    for (AdmobFullscreenSlot* slot : {&appOpenAd, &interstitialNotVideo, &interstitial, &rewardedAd}) slot->Load();
}

void AdmobAdsManager::RecoverAfterReconnect() {
    if (AdsPolicy::BlockPaidAds() || IsShowingAd()) return;
    if (!isMobileAdsReady) return InitMobileAds();
    appOpenAd.Recover();
    interstitialNotVideo.Recover();
    // Before the boot scene has handed over, these slots are left alone: `TryLoadRemainingAds`
    // will give them their first load.
    if (remainingAdsLoaded) {
        if (RemoteConfig::enable_inter_or_appopen_resume) interstitialNotVideo2.Recover();
        interstitial.Recover();
        rewardedAd.Recover();
    }
    banner.ReloadIfFailed();
}

bool AdmobAdsManager::IsShowingAd() const {
    return std::ranges::any_of(
        std::array{&appOpenAd, &interstitialNotVideo, &interstitialNotVideo2, &interstitial, &rewardedAd},
        &FullscreenSlot::IsShowing);
}

void AdmobAdsManager::ShowAppOpenAds() {
    if (!HasAppOpenAd() || IsShowingAd()) return Invoke(OnComplete, false);
    ShowStartupAd(appOpenAd, {.onComplete = [this] { Run(CompleteAtEndOfFrame()); }});
}

Task<> AdmobAdsManager::CompleteAtEndOfFrame() {
    co_await EndOfFrame();
    Invoke(OnComplete, true);
}

void AdmobAdsManager::ShowInterNoVideo() {
    // While paid ads are blocked neither ad is ready, so the fallback ends in `OnComplete(false)`
    // within the call.
    if (!HasInterNoVideo()) return ShowAppOpenAds();
    ShowStartupAd(interstitialNotVideo, {.onComplete = [this] { Invoke(OnComplete, true); },
                                         .onDisplay = [this] { hasOpenedInterNoVideo = true; }});
}

void AdmobAdsManager::ShowOpenAdsOrInterstitialNoVideo(std::function<void(bool)> onComplete) {
    OnComplete = std::move(onComplete);
    ShowInterNoVideo();
}

bool AdmobAdsManager::ShowInterNoVideo2() {
    if (!HasInterNoVideo2()) return false;
    ShowStartupAd(interstitialNotVideo2, {.onComplete = [this] { Invoke(OnComplete, true); },
                                          .onFail = [this] { OnResumeAdFailedToShow.Raise(); }});
    return true;
}

void AdmobAdsManager::ShowStartupAd(AdmobFullscreenSlot& slot, FullscreenAdCallbacks callbacks) {
    // Runs ahead of the caller's callback, so that if the callback starts another start-up ad, the
    // handle stored for that new ad is not wiped.
    const Action forget = [this] { pendingStartupCloseCallback.reset(); };
    callbacks.onComplete = Then(forget, callbacks.onComplete);
    callbacks.onFail = Then(forget, callbacks.onFail);
    // Stored before `Show`, which may fail within the call: `onFail` then clears the handle,
    // whereas storing it afterwards would leave one for a show that is already over. Each show
    // makes a new pointer, which is what tells it from the shows before it.
    pendingStartupCloseCallback = std::make_shared<const Action>(slot.CloseNotice());
    slot.Show(std::move(callbacks));
}

// `expected` is taken by value because closing the ad resets the member; the copy keeps the action
// alive while it runs. A handle from an earlier show matches no later one and is refused. The
// answer is also false when a completion callback opens another ad straight away.
bool AdmobAdsManager::TryRecoverStartupAdClose(CloseCompletion expected) {
    if (!expected || !IsShowingAd() || expected != pendingStartupCloseCallback) return false;
    (*expected)();
    return !IsShowingAd();
}

void AdmobAdsManager::ShowInterstitialVideo(FullscreenAdCallbacks callbacks) {
    // A blocked interstitial counts as not ready too, but that is expected and not worth a log
    // line.
    if (!HasInter() && !AdsPolicy::BlockPaidAds()) Log::Info("Inter Video not ready");
    callbacks.onComplete = Then([this] { Invoke(OnComplete, true); }, callbacks.onComplete);
    interstitial.Show(std::move(callbacks));
}

void AdmobAdsManager::ShowRewarded(FullscreenAdCallbacks callbacks) {
    if (!HasReward()) Log::Info("Reward not ready");
    rewardedAd.Show(std::move(callbacks));
}

void AdmobAdsManager::OnAppStateChanged(AppState state) {
    if (!ActiveForeground) return;
    if (state == AppState::Background) return OnBackground.Raise();
    // Only the return is held back while paid ads are blocked; the trip to the background is still
    // reported.
    if (!AdsPolicy::BlockPaidAds()) OnForeground.Raise();
}

void AdmobAdsManager::DestroyCachedPaidAds() {
    // `rewardedAd` is missing on purpose: rewarded ads stay available when paid ads are blocked,
    // so its loaded ad and its retries must survive.
    for (AdmobFullscreenSlot* slot : {&appOpenAd, &interstitialNotVideo, &interstitialNotVideo2, &interstitial})
        slot->Abandon();
    banner.DestroyBannerView();
    mrec.Destroy();
}

}  // namespace gabblo
