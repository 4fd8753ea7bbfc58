/*
 * Holds the collaborators by value and wires them to each other by reference. Members are built in
 * the order of declaration, so each one must stay below those it is given: `sessions`, for
 * example, below `route` and `nativeBanner`.
 */
#pragma once

#include <vector>

#include "ads/AdsManager.h"
#include "ads/flows/AppOpenFlows.h"
#include "ads/flows/FullscreenPause.h"
#include "ads/flows/GameAdFlows.h"
#include "ads/flows/StandaloneNativeAd.h"
#include "ads/guard/NetworkGuard.h"
#include "ads/native/views/NativeViews.h"
#include "ads/routing/BannerRouter.h"
#include "ads/routing/MrecRouter.h"

namespace gabblo {

/// The ad manager's collaborators, and its reactions to the rest of the game, each of which concerns several of them.
struct AdsManager::Jobs {
    explicit Jobs(AdsManager& ads) : ads(ads) {}

    /// When the manager first runs.
    void Subscribe();
    // The list doubles as the start mark: `Subscribe` adds the scene and AdMob entries even when
    // there is no Firebase.
    bool HasStarted() const { return !subscriptions.empty(); }

    Task<> PostLoadingFlowRoutine(std::shared_ptr<const SceneLoad> load);

    AdsManager& ads;
    NativeRoute route{ads};
    NativeBanner nativeBanner{ads, route};
    NativeViews nativeViews{ads, route};
    NativeFullSessions sessions{ads, route, nativeBanner};

    FullscreenRouter fullscreen{ads, sessions};
    BannerRouter banner{ads, nativeBanner};
    MrecRouter mrec{ads};

    FullscreenPause pause{ads};
    InterstitialGate gate{ads};
    AppOpenFlows appOpen{ads};
    StandaloneNativeAd standalone{ads, route, sessions};
    PlainAdFlows plain{ads, gate, fullscreen, sessions};
    GameAdFlows game{ads, gate, fullscreen, plain};
    NetworkGuard guard{ads, [this] { RecoverAdsAfterReconnect(); }};

    bool popupShowing = false;
    bool resumeAdIsGated = false;

private:
    void HandleRemoteConfigFetched();
    void HandleRemovedAds();
    void HandleSceneLoaded();
    void RecoverAdsAfterReconnect();
    Task<> ShowSceneLoadInterstitial();

    // Declared after the collaborators and so destroyed before them, as the handlers refer to
    // them.
    std::vector<Subscription> subscriptions;
    // Kept so that the next scene load or the removal of ads can stop it.
    Routine sceneLoadInterstitial;
};

}  // namespace gabblo
