/*
 * Shows, hides and tracks the one banner at the bottom of the screen. A request is either held
 * back during a full-screen ad or dispatched, from the pool if an ad is ready there and by id
 * otherwise. The SDK's callbacks move the state on to displayed or back to hidden. Every dispatch
 * and every hide raises a generation number, by which callbacks of earlier shows are recognized
 * and dropped.
 */
#include "ads/native/views/NativeBanner.h"

#include "ads/AdsManager.h"
#include "ads/bridge/KoviAdsBridge.h"
#include "ads/native/KoviConfigs.h"
#include "ads/native/RouteLog.h"
#include "ads/networks/OnMainThread.h"

namespace gabblo {

bool NativeBanner::TryShowKoviNativeBanner(const NativeBannerRequest& request) {
    if (!route.CanUseKoviRoute()) return false;
    const NativeAdIds::Ids units = route.ids.ResolveKoviNativeBannerIds();
    if (units.empty()) return false;
    if (ads.IsAnyKoviFullscreenAdShowing()) {
        // A later request replaces the one held back, so just the newest is replayed.
        deferredKoviNativeBannerShow = request;
        LogKoviRoute("Native banner show deferred: native full session active.");
        return true;
    }
    try {
        Dispatch(request, units.front());
        return true;
    } catch (const std::exception& error) {
        // The SDK may already hold the new listener when it throws; raising the generation again
        // silences it.
        Forget();
        route.pools.PreloadKoviNativeBannerAds();
        LogKoviRoute("Native banner failed: {}", error.what());
        return false;
    }
}

void NativeBanner::Dispatch(const NativeBannerRequest& request, const std::string& firstId) {
    // Must precede Listen, which captures the generation. Otherwise the new callbacks would count
    // as outdated, or the old ones as current.
    Forget();
    KoviAdsBridge& sdk = KoviAdsBridge::Instance();
    sdk.ConfigureNativeBanner({.placementId = KoviNativeBannerPlacementId,
                               .size = request.size,
                               .tryShowVideo = request.tryShowVideo,
                               .mediaGravity = request.mediaGravity,
                               .visualHeightDp = request.visualHeightDp,
                               .scaleWithScreen = request.scaleWithScreen});

    const KoviAdsRuntimeConfig config = GetKoviAdsRuntimeConfig();
    const NativeBannerPlacement at{.position = KoviNativeEnumExtensions::ToBridgeValue(KoviNativePosition::Bottom),
                                   .width = request.width,
                                   .height = request.height,
                                   .placementId = KoviNativeBannerPlacementId,
                                   .isReload = config.can_refresh_banner,
                                   .timeToReload = ResolveKoviReloadInterval(config.time_refresh_banner)};
    // A pooled ad is found by its placement, so the id is needed only when the pool has none.
    const bool preloaded = route.pools.TakeBanner();
    preloaded ? sdk.ShowLoadedNativeBanner(at, Listen()) : sdk.ShowNativeBanner(firstId, at, Listen());
    LogKoviRoute("Native banner show dispatched: showing=false, displayed=false, pool={}", BoolText(preloaded));
    // Set after the SDK calls, so that a show that throws does not count as showing.
    state = State::Dispatched;
}

NativeAdsListener NativeBanner::Listen() {
    // The generation is captured now but compared when the handler runs. If a show captured 4 and
    // a hide has since made it 5, an impression still queued from that show changes nothing.
    const auto whileCurrent = [this](auto handler) {
        return OnMainThread(ads, [this, handler, generation = koviNativeBannerGeneration](const auto&... args) {
            if (generation == koviNativeBannerGeneration) handler(args...);
        });
    };
    // Revenue is taken as proof of display too, so a banner counts as displayed even if its
    // impression callback is missing or late.
    const Action paid = whileCurrent([this] { MarkDisplayed("revenue: showing=true, displayed=true."); });
    return {
        .onAdClosed = Once(whileCurrent([this] { HandleClosed(); })),
        .onAdFailedToLoad = whileCurrent([this] { HandleFailed(); }),
        .onAdImpression = whileCurrent([this] { MarkDisplayed("impression: showing=true, displayed=true."); }),
        // What a banner has earned counts, even when it has been hidden since.
        .onAdsRevenue =
            [paid](const AdsRevenueInfo& info) {
                paid();
                HandleKoviNativeAdsRevenue(info, KoviNativeBannerRevenueFormat, KoviNativeBannerRevenueFormat);
            },
        .onAdShowing = whileCurrent([this](int tier) { MarkDisplayed(fmt::format("showing tier={}", tier)); }),
    };
}

void NativeBanner::MarkDisplayed(const std::string& logLine) {
    state = State::Displayed;
    LogKoviRoute("Native banner {}", logLine);
}

void NativeBanner::HandleFailed() {
    // When only a refresh has failed, the last ad stays up.
    const bool displayed = state == State::Displayed;
    if (!displayed) state = State::Hidden;
    LogKoviRoute("Native banner failed: displayed={0}, showing={0}.", BoolText(displayed));
    route.pools.PreloadKoviNativeBannerAds();
}

void NativeBanner::HandleClosed() {
    state = State::Hidden;
    LogKoviRoute("Native banner closed: showing=false, displayed=false.");
    route.pools.PreloadKoviNativeBannerAds();
}

void NativeBanner::HideKoviNativeBanner() {
    // Drops a held-back request as well, or the banner would appear after the full-screen ad
    // although it had been hidden.
    deferredKoviNativeBannerShow.reset();
    // Read before Forget, which sets the state to Hidden and would make this false.
    const bool wasShowing = IsKoviNativeBannerShowing();
    Forget();
    if (!wasShowing || !route.IsInitialized()) return;
    try {
        KoviAdsBridge::Instance().HideNativeWithPlacementId(KoviNativeBannerPlacementId);
    } catch (const std::exception& error) {
        LogKoviRoute("Hide native banner failed: {}", error.what());
    }
    LogKoviRoute("Native banner hidden: showing=false, displayed=false.");
}

void NativeBanner::Forget() {
    // Raising the number is what cuts off the earlier callbacks; resetting the state alone would
    // let a late impression set it to Displayed again.
    ++koviNativeBannerGeneration;
    state = State::Hidden;
}

void NativeBanner::FlushDeferredKoviNativeBanner() {
    // The slot is emptied before the replay, because the show may hold the request back again and
    // must not have it erased afterwards.
    if (const auto request = std::exchange(deferredKoviNativeBannerShow, std::nullopt)) {
        LogKoviRoute("Phát lại lệnh show native banner đã hoãn.");
        TryShowKoviNativeBanner(*request);
    }
    // Runs even when no show was held back, and after the replay, which may take from the pool.
    route.pools.FlushDeferredBannerPreload();
}

}  // namespace gabblo
