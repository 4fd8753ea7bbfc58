/*
 * Fills a progress bar while the next scene loads behind it, held back from taking over. `Fill`
 * starts that load and finishes by time, while `HandOverWhenAdIsReady` polls for a chance to
 * finish sooner. Whichever gets through first stops the other before it calls `CompleteLoading`,
 * so the hand-over happens once.
 */
#include "app/LoadingScene.h"

#include "ads/AdsManager.h"
#include "ads/networks/AdmobAdsManager.h"
#include "base/Log.h"
#include "core/config/FirebaseManager.h"
#include "core/config/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/flow/Time.h"
#include "engine/flow/Tween.h"

namespace gabblo {
namespace {

constexpr float preloadDelay = 0.5f;
constexpr float emptyBar = 0.06f;
constexpr float retryInterval = 5;
constexpr float adCheckInterval = 2;
constexpr float finalFillSeconds = 2;

bool IsConfigFetched() {
    return FirebaseManager::Instance()->IsRemoteConfigFetchSuccessful();
}

// The remote flag picks the one format that counts: with it set, a loaded app-open ad does not
// make this true.
bool IsStartupAdReady() {
    AdmobAdsManager& admob = *AdmobAdsManager::Instance();
    return RemoteConfig::enable_inter_or_appopen ? admob.HasInterNoVideo() : admob.HasAppOpenAd();
}

}  // namespace

void LoadingScene::OnCreate() {
    Engine::GetPlatform().KeepScreenAwake();
}

void LoadingScene::OnStart() {
    Engine::SetTargetFrameRate(60);
    fillRoutine = Run(Fill());
    adCheckRoutine = Run(HandOverWhenAdIsReady());
}

Task<> LoadingScene::Fill() {
    co_await RealSeconds(preloadDelay);
    asyncOperation = Scenes::Load(nameScene);
    asyncOperation->allowActivation = false;

    const auto seconds = static_cast<float>(timeLoading);
    for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
        // Unscaled, so the bar moves even at time scale 0. With 3 seconds to fill, 1.5 elapsed
        // gives 0.06 + 0.94 * 0.5 = 0.53.
        elapsed += Time::UnscaledDelta();
        redGround->fillAmount = Lerp(emptyBar, 1, elapsed / seconds);
    }
    co_await WaitForRemoteConfig();

    adCheckRoutine.Stop();
    redGround->fillAmount = 1;
    // A scale left at zero would carry over and freeze the next scene's scaled time.
    if (Time::Scale() <= 0) Time::SetScale(1);
    CompleteLoading();
}

Task<> LoadingScene::WaitForRemoteConfig() {
    if (IsConfigFetched()) co_return;

    statusLabel->text = fmt::format("Waiting for the server at {}...", serverUrl);
    Log::Info("{} Trying again every {} seconds.", statusLabel->text, retryInterval);
    while (!IsConfigFetched()) {
        FirebaseManager::Instance()->RetryRemoteConfigFetch();
        co_await RealSeconds(retryInterval);
    }
}

Task<> LoadingScene::HandOverWhenAdIsReady() {
    do co_await RealSeconds(adCheckInterval);
    while (!MayHandOverEarly());

    // Stopped before the tween starts, or both would write the bar's fill amount.
    fillRoutine.Stop();
    co_await Tweens::To(Owner(), redGround->fillAmount, 1, finalFillSeconds).Unscaled();
    CompleteLoading();
    AdsManager::Instance()->ShowStartupAd();
    AdmobAdsManager::Instance()->OnComplete = nullptr;
}

bool LoadingScene::MayHandOverEarly() const {
    // The operation is null until `Fill` has passed its preload delay, and `CompleteLoading`
    // dereferences it unchecked. With start-up ads turned off, the fetched configuration alone is
    // enough.
    return asyncOperation && IsConfigFetched() && (IsStartupAdReady() || !RemoteConfig::enable_startup_ads);
}

void LoadingScene::CompleteLoading() {
    asyncOperation->allowActivation = true;
    AdsManager::Instance()->RunPostLoadingFlow(asyncOperation);
}

}  // namespace gabblo
