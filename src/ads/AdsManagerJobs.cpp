/*
 * Ties the collaborators to events from the adapters, scene loading, remote configuration and the
 * removal of ads. `Subscribe` runs once from `OnStart`; its handlers either act on the
 * collaborators directly or go back through the public methods of `ads`, so that the checks there
 * apply. Work that has to wait runs in coroutines.
 */
#include "ads/AdsManagerJobs.h"

#include "ads/routing/AdNetworks.h"
#include "base/Log.h"
#include "core/config/FirebaseManager.h"
#include "core/config/RemoteConfig.h"
#include "core/events/EventDispatcher.h"
#include "engine/scene/Scenes.h"

namespace gabblo {

using AdNetworks::Admob;
using AdNetworks::Max;

void AdsManager::Jobs::Subscribe() {
    // Both adapters begin their own start-up now.
    AdmobAdsManager& admob = Admob();
    Max();

    const auto on = [this](auto& event, auto handler) { subscriptions.push_back(event.Subscribe(handler)); };
    // None while the game quits.
    if (FirebaseManager* firebase = FirebaseManager::Instance())
        on(firebase->OnFetchRemoteComplete, [this] { HandleRemoteConfigFetched(); });
    on(Scenes::Loaded(), [this](const std::string&) { HandleSceneLoaded(); });
    on(admob.OnMobileAdsReady, [this] { ads.PreloadKoviStartupAds(); });
    // The flag is read when the event fires, not when the handler is subscribed.
    on(admob.OnForeground, [this] { resumeAdIsGated ? ads.ShowResumeAdVocto() : ads.ShowResumeAd(); });
    on(admob.OnResumeAdFailedToShow, [this] { ads.ShowResumeFallbackAppOpen(); });
    on(admob.OnBannerLoadFail, [this] { banner.HandleBannerLoadFail(); });
    on(admob.OnBannerLoadSuccess, [this] { banner.HandleBannerLoaded(); });
    subscriptions.push_back(EventDispatcher::AddListener<EventDefine::OnRemovedAds>([this] { HandleRemovedAds(); }));
}

// `load` is taken by value: the coroutine's frame then keeps it alive while the condition below
// looks at it. A null `load` meets that condition at the first check.
Task<> AdsManager::Jobs::PostLoadingFlowRoutine(std::shared_ptr<const SceneLoad> load) {
    co_await Until([&] { return !load || load->isDone; });
    Log::Info("[AdLoad] Loading completed.");
    Admob().LoadRemainingAdsAfterLoading();
    Max().InitMax();

    // Remote configuration may yet choose another banner, or none.
    constexpr float secondFetchSeconds = 5;
    FirebaseManager* firebase = FirebaseManager::Instance();
    // A fixed wait, not one for the fetch to finish, and skipped when no second fetch is under
    // way. If the answer comes later, `HandleRemoteConfigFetched` hides a banner that is no longer
    // allowed.
    if (firebase && firebase->FetchAgainIfNotFetched()) co_await RealSeconds(secondFetchSeconds);
    try {
        banner.ShowBanner();
    } catch (const std::exception& error) {
        Log::Warning("Show banner after loading failed: {}", error.what());
    }
}

void AdsManager::Jobs::HandleRemoteConfigFetched() {
    if (!banner.IsAllowed()) banner.HideBanner();
    ads.PreloadKoviStartupAds();
    if (route.IsInitialized()) route.pools.PreloadKoviNativeFullAds();
}

void AdsManager::Jobs::HandleRemovedAds() {
    banner.HideBanner();
    mrec.HideMRec();
    gate.Leave();
    // A scene-load interstitial may still be waiting for its frame.
    sceneLoadInterstitial.Stop();
    // The session's continuation is the game's code: an error in it must not leave ads up or the game paused.
    Log::Guarded([this] { sessions.EndForAdRemoval(); });
    route.ApplyKoviRemoveAds();
    // Comes last, so that it also ends a pause which the session's continuation took during the
    // guarded call.
    pause.Release();
}

void AdsManager::Jobs::HandleSceneLoaded() {
    // Stopped before the switch is read, so a pending one ends even when the switch is now off.
    // Two scenes loaded within one frame thus lead to one interstitial: the second load stops the
    // first routine while it waits.
    sceneLoadInterstitial.Stop();
    if (RemoteConfig::enable_inter_after_scene_load)
        sceneLoadInterstitial = ads.RunWhileActive(ShowSceneLoadInterstitial());
}

Task<> AdsManager::Jobs::ShowSceneLoadInterstitial() {
    co_await NextFrame();
    // Both conditions are tested after the frame, since the new scene may have opened a popup in
    // the meantime. The `false` keeps the cooldown in force.
    if (RemoteConfig::enable_inter_after_scene_load && !popupShowing) plain.ShowInterWithPopup({}, false);
}

void AdsManager::Jobs::RecoverAdsAfterReconnect() {
    Admob().RecoverAfterReconnect();
    Max().RecoverAfterReconnect();
    if (FirebaseManager* firebase = FirebaseManager::Instance()) firebase->FetchAgainAfterReconnect();
    // Pools can be refilled only once the route is initialized; until then the start-up preload is
    // tried again.
    route.IsInitialized() ? route.pools.PreloadKoviNativePools(true) : ads.PreloadKoviStartupAds();
    Log::Info("[NetworkGuard] Recover AdMob, MAX, Firebase và pool Fennory còn thiếu.");
}

}  // namespace gabblo
