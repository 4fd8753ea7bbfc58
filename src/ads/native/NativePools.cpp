/*
 * Fills four pools of preloaded ads and hands them out. Each preload resolves the current ids,
 * opens a cycle in its pool and dispatches to the SDK; the listener's callbacks then count the
 * cycle down on the main thread. Banner and collapse pools share Preload and use only tier 0,
 * while the full-screen pool loads every tier separately. A preload asked for during a running
 * cycle is remembered by the pool and started when that cycle ends.
 */
#include "ads/native/NativePools.h"

#include "ads/AdsManager.h"
#include "ads/bridge/KoviAdsBridge.h"
#include "ads/native/RouteLog.h"
#include "ads/networks/OnMainThread.h"
#include "core/MainThreadQueue.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {
namespace {

// The pools hold no lock, so a caller on another thread is a fault to be caught where it is made.
void RequireMainThread() {
    if (!MainThreadQueue::IsMainThread()) throw std::logic_error("The native ad pools are for the main thread only.");
}

}  // namespace

void NativePools::PreloadKoviNativePools(bool onlyMissing) {
    RequireMainThread();
    const auto wanted = [&](const KoviNativePoolState& pool) {
        // With `onlyMissing` false, a loading pool is asked as well, which makes it reload after
        // its present cycle.
        return !onlyMissing || !(pool.IsReady() || pool.IsLoading());
    };
    if (wanted(koviNativeBannerPool)) PreloadKoviNativeBannerAds();
    if (wanted(koviNativeFullPool)) PreloadKoviNativeFullAds();
    for (const int style : {1, 2}) {
        if (wanted(CollapsePool(style))) PreloadKoviNativeCollapseAds(style);
    }
}

void NativePools::PreloadKoviNativeBannerAds() {
    RequireMainThread();
    if (ads.IsAnyKoviFullscreenAdShowing()) {
        // Only a flag is kept, so several held-back calls lead to one preload, with the ids valid
        // at the time of the flush.
        koviNativeBannerPreloadDeferred = true;
        return;
    }
    const Ids units = ids.ResolveKoviNativeBannerIds();
    // Borrows `units` by reference, which holds because Preload calls it before returning. The
    // restart action below outlives this call and therefore captures only `this`.
    const auto dispatch = [&](NativeAdsListener listener) {
        KoviAdsBridge::Instance().LoadNativeBanner(units, std::move(listener), KoviNativeBannerPlacementId);
    };
    Preload(koviNativeBannerPool,
            {.name = "NativeBanner",
             .expectedCallbacks = static_cast<int>(units.size()),
             .onRevenue = ReportRevenueAs(KoviNativeBannerRevenueFormat, KoviNativeBannerRevenueFormat),
             .dispatch = dispatch,
             .restart = [this] { PreloadKoviNativeBannerAds(); }});
}

void NativePools::FlushDeferredBannerPreload() {
    RequireMainThread();
    // The flag is cleared before preloading, since the preload sets it again if a full-screen ad
    // is still up.
    if (!std::exchange(koviNativeBannerPreloadDeferred, false)) return;
    LogKoviRoute("Phát lại lệnh preload native banner đã hoãn.");
    PreloadKoviNativeBannerAds();
}

void NativePools::PreloadKoviNativeCollapseAds(int style) {
    RequireMainThread();
    const Ids units = style == 1 ? ids.ResolveKoviNativeCollapse1Ids() : ids.ResolveKoviNativeCollapse2Ids();
    // Style 2 passes the same units for both of its ad lists, so each unit answers twice: 3 units
    // mean 6 callbacks, against 3 for style 1. Too high a count would leave the pool loading, too
    // low a one would end the cycle early.
    const int adsPerUnit = style == 1 ? 1 : 2;
    const auto dispatch = [&](NativeAdsListener listener) {
        KoviAdsBridge& sdk = KoviAdsBridge::Instance();
        if (style == 1) return sdk.LoadNativeCollapseStyle1(units, std::move(listener), KoviNativeCollapse1PlacementId);
        sdk.LoadNativeCollapseStyle2(units, units, std::move(listener), KoviNativeCollapse2PlacementId);
    };
    Preload(CollapsePool(style), {.name = fmt::format("NativeCollapse{}", style),
                                  .expectedCallbacks = adsPerUnit * static_cast<int>(units.size()),
                                  .onRevenue = ReportCollapseRevenue(style),
                                  .dispatch = dispatch,
                                  .restart = [this, style] { PreloadKoviNativeCollapseAds(style); }});
}

void NativePools::Preload(KoviNativePoolState& pool, const Load& load) {
    // Without units no callback would ever come, so no cycle is opened.
    if (!ads.CanShowPaidAds() || load.expectedCallbacks == 0) return;
    const std::optional<int> cycle = pool.TryBeginKoviPoolLoad(load.expectedCallbacks);
    if (!cycle) return;

    // Copies the restart action, because `load` is a temporary of the caller and the callbacks
    // come later. An empty `end` means that the cycle still has callbacks to come or was already
    // over.
    const auto ended = [restart = load.restart](const std::optional<KoviNativePoolState::CycleEnd>& end) {
        if (end && end->reloadRequested) restart();
    };
    // The pool is a member and is held by reference; the cycle number is copied, so a late
    // callback is recognised as belonging to its own cycle.
    const auto count = [&pool, cycle, ended](bool loaded) { ended(pool.CompleteKoviPoolLoad(*cycle, 0, loaded)); };
    try {
        load.dispatch(Listen(count, load.onRevenue));
    } catch (const std::exception& error) {
        LogKoviRoute("{} preload dispatch failed: {}", load.name, error.what());
        // Without this the pool would stay loading and turn every later preload into a mere reload
        // request. Callbacks that still arrive for this cycle are then ignored.
        ended(pool.FailKoviPoolDispatch(*cycle));
    }
}

// Turns the SDK's events into counts of loaded or not loaded. A closed ad counts as not loaded,
// which has no effect once its cycle is over. The revenue listener is passed on as it is, since it
// may run on any thread.
NativeAdsListener NativePools::Listen(std::function<void(bool)> count, RevenueListener onRevenue) {
    const Action failed = OnMainThread(ads, [count] { count(false); });
    return {.onAdClosed = failed,
            .onAdLoaded = OnMainThread(ads, [count] { count(true); }),
            .onAdFailedToLoad = failed,
            .onAdsRevenue = std::move(onRevenue)};
}

// Loads one ad per tier, so the cycle expects as many callbacks as there are units. One enabled
// route, after an interstitial or after a reward, is enough to preload.
void NativePools::PreloadKoviNativeFullAds() {
    RequireMainThread();
    if (!ads.CanShowPaidAds()) return LogKoviRoute("NativeFull preload skipped: paid ads blocked.");
    if (!RemoteConfig::enable_kovi_native_full_after_inter && !RemoteConfig::enable_kovi_native_full_after_reward)
        return LogKoviRoute("NativeFull preload skipped: route disabled.");
    const Ids units = ids.ResolveKoviNativeFullIds();
    if (units.empty()) return LogKoviRoute("NativeFull preload skipped: no native ad id.");

    // Must come before the cycle begins: changed ids mark a running cycle as outdated, and doing
    // so afterwards would discard the new cycle's own ads. It also stores the list that
    // DispatchFullTier reads.
    SyncKoviNativeFullTierState(units);
    const int tiers = static_cast<int>(units.size());
    const std::optional<int> cycle = koviNativeFullPool.TryBeginKoviPoolLoad(tiers);
    if (!cycle) return LogKoviRoute("NativeFull preload deferred: previous load still pending.");
    LogKoviRoute("NativeFull preload dispatched: tiers={}, cycle={}", tiers, *cycle);
    for (int tier = 0; tier < tiers; ++tier) DispatchFullTier(*cycle, tier);
}

void NativePools::DispatchFullTier(int cycle, int tier) {
    const std::string unit = koviNativeFullTierIds[tier];
    // A single unit goes through the SDK's own preload call; with several, each tier needs its own
    // placement so that a show can pick one of them.
    const bool tiered = koviNativeFullTierIds.size() > 1;
    const auto count = std::bind_front(&NativePools::CompleteKoviNativeFullTierLoad, this, cycle, tier);
    const NativeAdsListener listener = Listen(count, HandleKoviNativeFullPreloadRevenue);
    try {
        if (!tiered) return KoviAdsBridge::Instance().PreloadNativeFull(unit, listener);
        KoviAdsBridge::Instance().LoadNativeFull({unit}, listener, GetKoviNativeFullTierPlacement(tier, unit));
    } catch (const std::exception& error) {
        LogKoviRoute("NativeFull {}preload dispatch failed: {}", tiered ? "tier " : "", error.what());
        // Counts only this tier as failed; the other tiers of the cycle go on loading.
        count(false);
    }
}

void NativePools::CompleteKoviNativeFullTierLoad(int cycle, int tier, bool loaded) {
    // Checked here as well as in the pool, because the pool's empty answer does not tell a stale
    // callback from one that is merely not the last.
    if (!koviNativeFullPool.IsRunning(cycle))
        return LogKoviRoute("NativeFull preload callback ignored: stale cycle={}, tier={}, loaded={}", cycle, tier,
                            BoolText(loaded));
    const auto end = koviNativeFullPool.CompleteKoviPoolLoad(cycle, tier, loaded);
    if (!end) return;
    for (const int loadedTier : end->loadedTiers) LogKoviRoute("NativeFull tier preloaded: {}", loadedTier);
    // Also the case when the ids changed during the cycle, since the pool then drops whatever had
    // loaded.
    if (end->loadedTiers.empty()) LogKoviRoute("NativeFull preload failed: no tier loaded, cycle={}", cycle);
    // Starts over from the route checks and the current ids, so a reload may also end in a skip.
    if (end->reloadRequested) PreloadKoviNativeFullAds();
}

bool NativePools::TakeBanner() {
    RequireMainThread();
    // This pool fills only tier 0, so the number says nothing more than that an ad was waiting.
    return koviNativeBannerPool.TakeHighestReadyTier().has_value();
}

bool NativePools::TakeCollapse(int style) {
    RequireMainThread();
    return CollapsePool(style).TakeHighestReadyTier().has_value();
}

bool NativePools::IsFullLoading() const {
    RequireMainThread();
    return koviNativeFullPool.IsLoading();
}

std::optional<int> NativePools::TakeFullTier(const Ids& fullIds) {
    RequireMainThread();
    // Syncing first keeps a tier loaded for an older list from being returned as a position in
    // this one.
    SyncKoviNativeFullTierState(fullIds);
    return koviNativeFullPool.TakeHighestReadyTier();
}

void NativePools::SyncKoviNativeFullTierState(const Ids& fullIds) {
    // Compares the previous list with the new one after storing it. Order counts too: swapping two
    // ids gives each tier another unit, so the ready tiers are forgotten.
    if (std::exchange(koviNativeFullTierIds, fullIds) != fullIds) koviNativeFullPool.ForgetTiers();
}

}  // namespace gabblo
