#include "ads/AdsManager.h"

#include "ads/AdsPolicy.h"

namespace gabblo {

struct AdsManager::Jobs {};

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::ShowInterVocto(Action onComplete, bool) {
    Invoke(onComplete);
}
void AdsManager::ShowPlayButtonAds(Action onComplete) {
    Invoke(onComplete);
}
void AdsManager::ShowTeaBreakAd(int, Action onComplete) {
    Invoke(onComplete);
}
void AdsManager::ShowRewardVocto(Action onComplete, Action onUnavailable) {
    Invoke(isTest || AdsPolicy::BlockRewardedAds() ? onComplete : onUnavailable);
}
void AdsManager::RunPostLoadingFlow(std::shared_ptr<const SceneLoad>) {}
void AdsManager::ShowStartupAd() {}
void AdsManager::ShowAppOpen() {}
void AdsManager::ShowResumeAd() {}
void AdsManager::ShowResumeFallbackAppOpen() {}
void AdsManager::EnableResumeAd() {}
void AdsManager::InstallResumeAdGate() {}
void AdsManager::ShowResumeAdVocto() {}
void AdsManager::SetPopupShowing(bool) {}
void AdsManager::ShowInter(Action onComplete) {
    Invoke(onComplete);
}
void AdsManager::ShowInterWithPopup(Action onComplete, bool) {
    Invoke(onComplete);
}
bool AdsManager::CanShowInterNow() const {
    return false;
}
bool AdsManager::HasInterstitialAd() const {
    return false;
}
void AdsManager::StartAllowCooldown() {}
void AdsManager::ShowReward(Action) {}
bool AdsManager::CanShowPaidAds() const {
    return AdsPolicy::CanShowPaidAds(isTest);
}
bool AdsManager::IsAnyFullscreenAdShowing(bool) const {
    return false;
}
void AdsManager::PauseForFullscreenAd(float) {}
void AdsManager::PauseUntilFullscreenAdClosed(float) {}
void AdsManager::ResumeAfterFullscreenAd(Action onDone) {
    Invoke(onDone);
}
void AdsManager::ResumeFromFullscreenAd() {}
void AdsManager::ShowBanner() {}
void AdsManager::HideBanner() {}
bool AdsManager::IsBannerShowing() const {
    return false;
}
void AdsManager::ForceNativeBanner() {}
void AdsManager::RestoreBanner() {}
bool AdsManager::CanShowMRec() const {
    return false;
}
void AdsManager::SetupMRec(float, float) {}
void AdsManager::ShowMRec(float, float, Action, Action onFailed) {
    Invoke(onFailed);
}
void AdsManager::ShowMRec(const Object&, const CanvasScaler&, Action, Action onFailed) {
    Invoke(onFailed);
}
void AdsManager::HideMRec() {}
void AdsManager::PreloadKoviStartupAds() {}
void AdsManager::PreloadKoviNativeFullAloneAds() {}
bool AdsManager::TryShowStandaloneKoviNativeFull(Action) {
    return false;
}
bool AdsManager::ShowKoviNativeFullStandalone(std::optional<int>, Action) {
    return false;
}
bool AdsManager::IsAnyKoviFullscreenAdShowing() const {
    return false;
}
bool AdsManager::ShowKoviNativeBanner(const NativeBannerRequest&) {
    return false;
}
bool AdsManager::ShowKoviNativeCollapse1(const NativeCollapseRequest&) {
    return false;
}
bool AdsManager::ShowKoviNativeCollapse2(const NativeCollapseRequest&) {
    return false;
}
bool AdsManager::PreloadKoviNativeIconAds(const NativeIconPreload&) {
    return false;
}
bool AdsManager::ShowKoviNativeIcon(const NativeIconRequest&) {
    return false;
}
bool AdsManager::ShowLoadedKoviNativeIcon(NativeIconRequest) {
    return false;
}
void AdsManager::HideKoviNativeIcon() {}
bool AdsManager::PreloadKoviNativeSlot(const NativeSlotPreload&) {
    return false;
}
bool AdsManager::ShowLoadedKoviNativeSlot(const NativeSlotRequest&) {
    return false;
}
void AdsManager::HideKoviNativeSlot(const std::string&) {}
void AdsManager::OnEnable() {}
void AdsManager::OnStart() {}
void AdsManager::OnDisable() {}
void AdsManager::OnDestroy() {}
void AdsManager::OnApplicationPause(bool) {}
void AdsManager::OnApplicationFocus(bool) {}

}  // namespace gabblo
