/*
 * Shows a native full-screen ad on its own, either behind a curtain or at once over a paused game.
 * Preload fills the separate ad unit, and ownAd records how far that load has come. TryShow gets a
 * session from Prepare, and ShowBehindCurtain drives it while the curtain is up. When the session
 * finishes, its callback clears the screen, starts the cooldown and preloads the next ad before
 * the caller's action runs.
 */
#include "ads/flows/StandaloneNativeAd.h"

#include "ads/AdsManager.h"
#include "ads/bridge/KoviAdsBridge.h"
#include "ads/flows/AdCurtain.h"
#include "ads/native/RouteLog.h"
#include "ads/networks/OnMainThread.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {

using Session = NativeFullSessions::Session;

void StandaloneNativeAd::Preload() {
    const std::string id = route.ids.ResolveKoviNativeFullAloneIdVocto();
    if (id.empty() || ownAd != OwnAd::None) return;
    if (!route.CanUseKoviRoute())
        return LogKoviRoute(
            "NativeFull alone preload skipped: KoviAds unavailable (kiểm tra ads_native_full_ids có rỗng không).");

    // Set before the request goes out, so that a quick answer is not overwritten by Loading.
    ownAd = OwnAd::Loading;
    try {
        const NativeAdsListener listener{.onAdLoaded = OnMainThread(ads, [this] { ownAd = OwnAd::Ready; }),
                                         .onAdFailedToLoad = OnMainThread(ads, [this] { ownAd = OwnAd::None; }),
                                         .onAdsRevenue = HandleKoviNativeFullPreloadRevenue};
        KoviAdsBridge::Instance().LoadNativeFull({id}, listener, KoviNativeFullAlonePlacement);
    } catch (const std::exception& error) {
        // Without this reset the state would stay at Loading, and every later Preload would return
        // at its first check.
        ownAd = OwnAd::None;
        LogKoviRoute("NativeFull alone preload dispatch failed: {}", error.what());
    }
}

bool StandaloneNativeAd::TryShow(Action onComplete) {
    if (ads.IsAnyFullscreenAdShowing()) {
        LogKoviRoute("Standalone NativeFull skipped: đang có fullscreen ad khác.");
        return false;
    }
    const Session session = Prepare([this, onComplete] {
        LogKoviRoute("Standalone NativeFull finished.");
        // The session may end while the routine is still waiting on the curtain, so the routine is
        // stopped before the popup is hidden.
        curtainRoutine.Stop();
        PopupRelax::HidePopup();
        ads.StartAllowCooldown();
        // A waiting ad counts as used, and must be cleared or Preload would return at once.
        // Loading stays as it is, so a load under way is not started twice.
        if (ownAd == OwnAd::Ready) ownAd = OwnAd::None;
        Preload();
        Invoke(onComplete);
    });
    if (session) curtainRoutine = ads.Run(ShowBehindCurtain(session));
    return session != nullptr;
}

Session StandaloneNativeAd::Prepare(Action finish) {
    const std::string id = route.ids.ResolveKoviNativeFullAloneIdVocto();
    // A configured unit is chosen even when its ad is not loaded yet; the flag passes that on. The
    // pool serves only when the id is empty.
    if (!id.empty())
        return sessions.PrepareKoviNativeFullAloneSessionVocto(id, ownAd == OwnAd::Ready, std::move(finish));
    return sessions.PrepareKoviNativeFullSession(RemoteConfig::enable_kovi_native_full_after_inter,
                                                 NativeFullSessions::standaloneSource, std::move(finish));
}

Task<> StandaloneNativeAd::ShowBehindCurtain(Session session) {
    const AdCurtain curtain(ads.relaxPopupSeconds);
    do co_await NextFrame();
    while (!curtain.HasBeenUpLongEnough());
    // No other ad came first, so the session is taken through the displayed and hidden steps here,
    // one frame apart.
    session->OnFullscreenDisplayed();
    co_await NextFrame();
    session->OnFullscreenHidden();

    co_await Until([&] { return session->IsNativeReady() || curtain.IsPastDeadline(); });
    // Past the deadline the curtain stays up, and the finish callback from TryShow hides it when
    // the session ends.
    if (session->IsNativeReady()) co_return curtain.Hide();
    LogKoviRoute("Standalone NativeFull chưa báo lên hình sau {}s -> giữ màn che, chờ phiên kết thúc.",
                 AdCurtain::InterShowTimeout);
}

bool StandaloneNativeAd::ShowPaused(std::optional<int> style, Action onAdClosed) {
    const auto finish = [this, onAdClosed] {
        ads.ResumeFromFullscreenAd();
        Invoke(onAdClosed);
    };
    const Session session =
        sessions.PrepareKoviNativeFullSession(true, NativeFullSessions::standaloneSource, finish, style);
    if (!session) return false;
    // The pause comes only after a session was granted, so a refusal leaves the game running. The
    // finish callback above lifts it.
    ads.PauseForFullscreenAd(1);
    session->OnFullscreenDisplayed();
    session->OnFullscreenHidden();
    return true;
}

}  // namespace gabblo
