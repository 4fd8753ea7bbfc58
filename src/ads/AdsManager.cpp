/*
 * Nearly each public call goes straight on to one collaborator in `jobs`; what is decided here is
 * when those collaborators start, stop and let go. `OnStart` subscribes to events and starts the
 * network guard, `OnDisable` stops the guard and ends a pause, and `OnDestroy` takes down the
 * native ads. A few queries combine the answers of both adapters with those of the gate and the
 * native sessions, and count an adapter that does not exist as one without an ad.
 */
#include "ads/AdsManager.h"

#include "ads/AdsManagerJobs.h"
#include "ads/AdsPolicy.h"
#include "ads/layout/MRectUtils.h"
#include "ads/networks/AdmobAdsManager.h"
#include "ads/networks/MaxAdsManager.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {

// The collaborators get a reference to a manager that is still under construction. The public
// fields are set by then, but `jobs` is still null, so no collaborator's constructor may call a
// method here that uses it.
AdsManager::AdsManager() : jobs(std::make_unique<Jobs>(*this)) {}

// Defined here and not in the header, because `unique_ptr` needs the complete `Jobs` to delete it.
AdsManager::~AdsManager() = default;

void AdsManager::OnEnable() {
    // Only for an enable after `OnStart` has subscribed. Before that the adapters may not exist
    // yet, and `OnStart` starts the guard itself.
    if (jobs->HasStarted()) jobs->guard.StartNetworkGuard();
}

void AdsManager::OnStart() {
    // A manager that is not the instance never subscribes, so `HasStarted` stays false and
    // `OnEnable` does not start its guard either.
    if (!IsInstance()) return;
    jobs->Subscribe();
    jobs->guard.StartNetworkGuard();
}

void AdsManager::OnDisable() {
    jobs->guard.StopNetworkGuard();
    // Otherwise a manager disabled during an ad would leave the game paused.
    jobs->pause.Release();
}

void AdsManager::OnDestroy() {
    // A banner that waits for the session must not come up now.
    jobs->nativeBanner.HideKoviNativeBanner();
    // Must follow the hiding of the banner: the end of the session is what a waiting banner waits
    // for.
    jobs->sessions.EndForDestruction();
    HideKoviNativeIcon();
}

void AdsManager::OnApplicationPause(bool paused) {
    // One return to the foreground may bring both this callback and `OnApplicationFocus`, and so
    // two requests.
    if (!paused) jobs->guard.RequestProbe();
}

void AdsManager::OnApplicationFocus(bool focused) {
    if (focused) jobs->guard.RequestProbe();
}

void AdsManager::ShowInterVocto(Action onComplete, bool allowNativeAfterInter) {
    jobs->game.ShowInterVocto(std::move(onComplete), allowNativeAfterInter);
}

void AdsManager::ShowPlayButtonAds(Action onComplete) {
    jobs->game.ShowPlayButtonAds(std::move(onComplete));
}

void AdsManager::ShowTeaBreakAd(int mode, Action onComplete) {
    jobs->game.ShowTeaBreakAd(mode, std::move(onComplete));
}

void AdsManager::ShowRewardVocto(Action onComplete, Action onUnavailable) {
    jobs->game.ShowRewardVocto(std::move(onComplete), std::move(onUnavailable));
}

void AdsManager::RunPostLoadingFlow(std::shared_ptr<const SceneLoad> load) {
    RunWhileActive(jobs->PostLoadingFlowRoutine(std::move(load)));
}

void AdsManager::ShowStartupAd() {
    jobs->appOpen.ShowStartupAd();
}

void AdsManager::ShowAppOpen() {
    jobs->appOpen.ShowAppOpen();
}

void AdsManager::ShowResumeAd() {
    // The popup flag is tested here and not in `ShowAppOpen`, so it does not hold back the
    // app-open fallback at this level.
    if (!jobs->popupShowing) jobs->appOpen.ShowResumeAd();
}

// Reached through the AdMob adapter's `OnResumeAdFailedToShow`, so that an app-open ad follows a
// resume ad that could not be shown.
void AdsManager::ShowResumeFallbackAppOpen() {
    ShowAppOpen();
}

void AdsManager::EnableResumeAd() {
    if (AdmobAdsManager* admob = AdmobAdsManager::Existing()) admob->SetActiveForeground();
}

// One way: nothing sets the flag back. The foreground handler reads it at each event, so the gate
// also works when installed after `OnStart`.
void AdsManager::InstallResumeAdGate() {
    jobs->resumeAdIsGated = true;
}

void AdsManager::ShowResumeAdVocto() {
    // Two conditions in a row: online play is ruled out here, and an open popup in `ShowResumeAd`.
    if (!BlockResumeAd()) ShowResumeAd();
}

void AdsManager::SetPopupShowing(bool showing) {
    jobs->popupShowing = showing;
}

void AdsManager::ShowInter(Action onComplete) {
    jobs->plain.ShowInter(std::move(onComplete));
}

void AdsManager::ShowInterWithPopup(Action onComplete, bool ignoreCooldown) {
    jobs->plain.ShowInterWithPopup(std::move(onComplete), ignoreCooldown);
}

bool AdsManager::CanShowInterNow() const {
    return jobs->gate.IsOpen() && HasInterstitialAd();
}

// What asks of the adapters takes the ones that exist: a query creates none, nor raises while the game quits.
bool AdsManager::HasInterstitialAd() const {
    const AdmobAdsManager* admob = AdmobAdsManager::Existing();
    const MaxAdsManager* max = MaxAdsManager::Existing();
    return (admob && admob->HasInter()) || (max && max->HasInter());
}

void AdsManager::StartAllowCooldown() {
    jobs->gate.StartAllowCooldown();
}

void AdsManager::ShowReward(Action onComplete) {
    jobs->plain.ShowReward(std::move(onComplete));
}

bool AdsManager::CanShowPaidAds() const {
    // With `isTest` set the answer is false, whatever the policy says.
    return AdsPolicy::CanShowPaidAds(isTest);
}

bool AdsManager::IsAnyFullscreenAdShowing(bool ignoreMaxCloseTail) const {
    const AdmobAdsManager* admob = AdmobAdsManager::Existing();
    const MaxAdsManager* max = MaxAdsManager::Existing();
    // The flag only chooses which of the two MAX questions is asked; a busy app-open ad counts
    // either way. Without a MAX adapter the result is false.
    const bool maxShowing =
        max && ((ignoreMaxCloseTail ? max->IsFullscreenAdShowing() : max->AdsIsShowing()) || max->IsAppOpenBusy());
    // One source is enough. With neither adapter present, an active native session still makes
    // this true.
    return jobs->gate.IsShowingInter() || (admob && admob->IsShowingAd()) || maxShowing ||
           IsAnyKoviFullscreenAdShowing();
}

void AdsManager::PauseForFullscreenAd(float resumeTimeScale) {
    jobs->pause.Hold(resumeTimeScale);
}

// Takes the pause and at once arranges its release after the ad, so the caller has no second call
// to make, unlike after `PauseForFullscreenAd`.
void AdsManager::PauseUntilFullscreenAdClosed(float timeScaleBefore) {
    jobs->pause.Hold(timeScaleBefore);
    jobs->pause.ReleaseAfterAd();
}

void AdsManager::ResumeAfterFullscreenAd(Action onDone) {
    jobs->pause.ReleaseAfterAd(std::move(onDone));
}

// Releases at once, while `ResumeAfterFullscreenAd` leaves the release to `ReleaseAfterAd`.
void AdsManager::ResumeFromFullscreenAd() {
    jobs->pause.Release();
}

void AdsManager::ShowBanner() {
    jobs->banner.ShowBanner();
}

void AdsManager::HideBanner() {
    jobs->banner.HideBanner();
}

bool AdsManager::IsBannerShowing() const {
    return jobs->banner.IsBannerShowing();
}

void AdsManager::ForceNativeBanner() {
    jobs->banner.ForceNativeBanner();
}

void AdsManager::RestoreBanner() {
    jobs->banner.RestoreBanner();
}

bool AdsManager::CanShowMRec() const {
    return jobs->mrec.CanShowMRec();
}

void AdsManager::SetupMRec(float x, float y) {
    jobs->mrec.SetupMRec(x, y);
}

void AdsManager::ShowMRec(float x, float y, Action onLoaded, Action onFailed) {
    jobs->mrec.ShowMRec(x, y, std::move(onLoaded), std::move(onFailed));
}

void AdsManager::ShowMRec(const Object& target, const CanvasScaler& scaler, Action onLoaded, Action onFailed) {
    // The position is worked out once, at the call, and only the two numbers go on: a target that
    // moves later does not take the ad with it.
    const Vec2 position = MRectUtils::GetMRecPosFromUI(target, scaler);
    ShowMRec(position.x, position.y, std::move(onLoaded), std::move(onFailed));
}

void AdsManager::HideMRec() {
    jobs->mrec.HideMRec();
}

void AdsManager::PreloadKoviStartupAds() {
    const AdmobAdsManager* admob = AdmobAdsManager::Existing();
    // The answer is dropped, as the call is made for its side effect. While AdMob is not ready
    // nothing happens; `OnMobileAdsReady`, a completed fetch or a reconnect brings another
    // attempt.
    if (admob && admob->IsMobileAdsReady()) jobs->route.CanUseKoviRoute();
}

void AdsManager::PreloadKoviNativeFullAloneAds() {
    jobs->standalone.Preload();
}

bool AdsManager::TryShowStandaloneKoviNativeFull(Action onComplete) {
    return jobs->standalone.TryShow(std::move(onComplete));
}

bool AdsManager::ShowKoviNativeFullStandalone(std::optional<int> style, Action onAdClosed) {
    return jobs->standalone.ShowPaused(style, std::move(onAdClosed));
}

bool AdsManager::IsAnyKoviFullscreenAdShowing() const {
    return jobs->sessions.IsActive();
}

bool AdsManager::ShowKoviNativeBanner(const NativeBannerRequest& request) {
    // The remote switch is applied here for the banner alone; the collapse, icon and slot methods
    // pass their requests on without it. When it is off, the native banner is not asked at all.
    return RemoteConfig::enable_banner_ad && jobs->nativeBanner.TryShowKoviNativeBanner(request);
}

bool AdsManager::ShowKoviNativeCollapse1(const NativeCollapseRequest& request) {
    return jobs->nativeViews.ShowCollapse(1, request);
}

bool AdsManager::ShowKoviNativeCollapse2(const NativeCollapseRequest& request) {
    return jobs->nativeViews.ShowCollapse(2, request);
}

bool AdsManager::PreloadKoviNativeIconAds(const NativeIconPreload& request) {
    return jobs->nativeViews.PreloadIcon(request);
}

bool AdsManager::ShowKoviNativeIcon(const NativeIconRequest& request) {
    return jobs->nativeViews.ShowIcon(request);
}

// Takes the request by value, so that setting `usePreloaded` does not change the caller's copy.
bool AdsManager::ShowLoadedKoviNativeIcon(NativeIconRequest request) {
    request.usePreloaded = true;
    return ShowKoviNativeIcon(request);
}

void AdsManager::HideKoviNativeIcon() {
    jobs->nativeViews.HideIcon();
}

bool AdsManager::PreloadKoviNativeSlot(const NativeSlotPreload& request) {
    return jobs->nativeViews.PreloadSlot(request);
}

bool AdsManager::ShowLoadedKoviNativeSlot(const NativeSlotRequest& request) {
    return jobs->nativeViews.ShowLoadedSlot(request);
}

void AdsManager::HideKoviNativeSlot(const std::string& placementId) {
    jobs->nativeViews.HideSlot(placementId);
}

}  // namespace gabblo
