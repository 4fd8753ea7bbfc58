/*
 * Shows the collapsible ads, the icon and the in-scene slots through the SDK bridge. Calls that
 * load or show an ad first pass checks on switches, ids and the route, and return false before
 * reaching the SDK if one fails. Requests are then turned into SDK placements, with remote
 * settings filling in what the caller left open. Slots are loaded first and shown later, the two
 * steps being linked by a prefixed placement id. Hiding requires just a started SDK.
 */
#include "ads/native/views/NativeViews.h"

#include "ads/AdsManager.h"
#include "ads/bridge/KoviAdsBridge.h"
#include "ads/native/KoviConfigs.h"
#include "ads/native/RouteLog.h"
#include "ads/networks/OnMainThread.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/config/RemoteConfig.h"
#include "sdk/AdmobSdk.h"
#include "sdk/Services.h"

namespace gabblo {
namespace {

using Ids = NativeAdIds::Ids;
using KoviNativeEnumExtensions::ToBridgeValue;

KoviAdsBridge& Sdk() {
    return KoviAdsBridge::Instance();
}

NativeCollapsePlacement PlaceCollapse(int style, const NativeCollapseRequest& request) {
    const KoviAdsRuntimeConfig config = GetKoviAdsRuntimeConfig();
    // A style other than 1 gets the second placement. The reload switch and interval come from the
    // runtime config, not from the request.
    return {.position = ToBridgeValue(request.position),
            .x = request.x,
            .y = request.y,
            .width = request.width,
            .height = request.height,
            .delayShowCloseMs = request.delayShowCloseMs,
            .placementId = style == 1 ? KoviNativeCollapse1PlacementId : KoviNativeCollapse2PlacementId,
            .isReload = config.can_refresh_native,
            .timeToReload = ResolveKoviReloadInterval(config.time_refresh_native)};
}

NativeIconLoad IconLoad(std::string placementId, std::optional<bool> isReload = {}, int timeToReload = 0) {
    const KoviAdsRuntimeConfig config = GetKoviAdsRuntimeConfig();
    // An unset switch, or an interval of 0 or less, falls back to the config. With false and 30,
    // the icon keeps false and 30 goes to the resolver; with neither given, both come from the
    // config.
    return {
        .placementId = std::move(placementId),
        .isReload = isReload.value_or(config.can_refresh_native_icon),
        .timeToReload = ResolveKoviReloadInterval(timeToReload > 0 ? timeToReload : config.time_refresh_native_icon)};
}

NativeIconPlacement PlaceIcon(const NativeIconRequest& request) {
    std::optional<bool> isReload = request.isReload;
    int interval = request.timeToReload;
    // An icon shown directly had no load call to carry its reload settings, so the gaps are filled
    // here. For a preloaded one they stay open: without values from the caller, the switch is
    // unset and the interval 0.
    if (!request.usePreloaded) {
        const KoviAdsRuntimeConfig config = GetKoviAdsRuntimeConfig();
        isReload = isReload.value_or(config.can_refresh_native_icon);
        if (interval <= 0) interval = config.time_refresh_native_icon;
    }
    // An interval that is still 0 or less is sent as plain 0, bypassing the resolver, which might
    // turn it into a real interval.
    return {.sizeDp = request.sizeDp,
            .position = request.position,
            .x = request.x,
            .y = request.y,
            .placementId = KoviNativeIconPlacementId,
            .tryShowVideo = request.tryShowVideo,
            .preferVideo = request.preferVideo,
            .scaleWithScreen = request.scaleWithScreen,
            .isReload = isReload,
            .timeToReload = interval > 0 ? ResolveKoviReloadInterval(interval) : 0};
}

NativeAdsListener ListenToIcon(Action onLoaded, Action onFailed) {
    // The caller's two callbacks are passed on as they are; revenue is reported here, so callers
    // need not handle it.
    return {.onAdLoaded = std::move(onLoaded),
            .onAdFailedToLoad = std::move(onFailed),
            .onAdsRevenue = ReportRevenueAs(KoviNativeIconRevenueFormat, KoviNativeIconPlacementId)};
}

RevenueListener ReportSlotRevenue(bool icon, const std::string& placementId) {
    // Revenue is filed under the caller's own placement id, without the prefix that the SDK sees.
    return ReportRevenueAs(icon ? KoviNativeIconRevenueFormat : KoviNativeInSceneRevenueFormat, placementId);
}

}  // namespace

bool NativeViews::ShowCollapse(int style, const NativeCollapseRequest& request) {
    if (!route.CanUseKoviRoute()) return false;
    // As with the placement, a style other than 1 is treated as the second.
    const Ids units =
        style == 1 ? route.ids.ResolveKoviNativeCollapse1Ids() : route.ids.ResolveKoviNativeCollapse2Ids();
    if (units.empty()) {
        LogKoviRoute("Collapse{0} skipped: ads_native_collapse_{0}_ids trống.", style);
        return false;
    }
    try {
        const NativeCollapsePlacement at = PlaceCollapse(style, request);
        const NativeAdsListener listener = ListenToCollapse(style, request.onAdClosed);
        // The pool is asked once the placement and listener are built, so a failure in building
        // them does not use up a ready ad.
        if (route.pools.TakeCollapse(style)) {
            style == 1 ? Sdk().ShowLoadedNativeCollapseStyle1(at, listener)
                       : Sdk().ShowLoadedNativeCollapseStyle2(at, listener);
        } else {
            // The second style takes two units when shown by id, and the first id fills both.
            style == 1 ? Sdk().ShowNativeCollapseStyle1(units[0], at, listener)
                       : Sdk().ShowNativeCollapseStyle2(units[0], units[0], at, listener);
        }
        LogKoviRoute("Collapse{} show dispatched.", style);
        return true;
    } catch (const std::exception& error) {
        // A failed show refills the pool for the next attempt. The caller learns of it by the
        // result, as its onAdClosed is not run here.
        route.pools.PreloadKoviNativeCollapseAds(style);
        LogKoviRoute("Collapse{} failed: {}", style, error.what());
        return false;
    }
}

NativeAdsListener NativeViews::ListenToCollapse(int style, Action onAdClosed) {
    // Closing and failing both refill the pool through this action, but a failure does not run the
    // caller's onAdClosed.
    const Action finish = Once([this, style] { route.pools.PreloadKoviNativeCollapseAds(style); });
    const auto closed = [=] {
        finish();
        LogKoviRoute("Collapse{} closed.", style);
        Invoke(onAdClosed);
    };
    return {.onAdClosed = OnMainThread(ads, closed),
            .onAdFailedToLoad = OnMainThread(ads, finish),
            .onAdImpression = [style] { LogKoviRoute("Collapse{} impression.", style); },
            .onAdsRevenue = ReportCollapseRevenue(style),
            .onAdShowing = [style](int tier) { LogKoviRoute("Collapse{} showing tier={}", style, tier); }};
}

Ids NativeViews::UsableIconIds() {
    // The icon switch is tested first, so a disabled icon does not start the SDK. An empty result
    // covers a switched-off icon, an unusable route and missing ids alike.
    const bool usable = RemoteConfig::enable_kovi_native_icon && route.CanUseKoviRoute();
    return usable ? route.ids.ResolveKoviNativeIconIds() : Ids{};
}

bool NativeViews::PreloadIcon(const NativeIconPreload& request) {
    const Ids units = UsableIconIds();
    // On false the request's callbacks will not run, so the caller has to act on the result.
    if (units.empty()) return false;
    Sdk().LoadNativeIcon(units, IconLoad(KoviNativeIconPlacementId, request.isReload, request.timeToReload),
                         ListenToIcon(request.onAdLoaded, request.onAdFailedToLoad));
    return true;
}

bool NativeViews::ShowIcon(const NativeIconRequest& request) {
    const Ids units = UsableIconIds();
    if (units.empty()) return false;
    const NativeIconPlacement at = PlaceIcon(request);
    const NativeAdsListener listener = ListenToIcon(request.onAdLoaded, request.onAdFailedToLoad);
    // A preloaded icon is found by its placement, under which PreloadIcon loaded it; the ids then
    // merely had to exist. A direct show uses the first one.
    request.usePreloaded ? Sdk().ShowLoadedNativeIcon(at, listener) : Sdk().ShowNativeIcon(units[0], at, listener);
    return true;
}

void NativeViews::HideIcon() {
    // Asks whether the SDK has started, not whether the route may be used: an icon must still go
    // away when paid ads are no longer allowed, and hiding should not start the SDK.
    if (route.IsInitialized()) Sdk().HideNativeIcon(KoviNativeIconPlacementId);
}

bool NativeViews::PreloadSlot(const NativeSlotPreload& request) {
    // A blank id is refused, since the prefix alone would then be the placement, shared by all
    // such slots.
    if (Text::IsBlank(request.placementId) || (request.icon && !RemoteConfig::enable_kovi_native_icon)) return false;
    const Ids units = route.ids.ResolveSlotIds(request.icon, request.placementId, request.adUnitIdOverride);
    // Passing the slot's own ids lets the SDK start even when no other format has one configured.
    if (units.empty() || !route.CanUseKoviRoute(units)) return false;

    // ShowLoadedSlot and HideSlot build the same string. A change to the prefix in one place would
    // leave loaded ads that cannot be found.
    const std::string placement = KoviNativeSlotPlacementPrefix + request.placementId;
    const NativeAdsListener listener{.onAdLoaded = request.onLoaded,
                                     .onAdFailedToLoad = request.onFailed,
                                     .onAdsRevenue = ReportSlotRevenue(request.icon, request.placementId)};
    request.icon ? Sdk().LoadNativeIcon(units, IconLoad(placement), listener)
                 : Sdk().LoadNative(units, listener, placement);
    return true;
}

bool NativeViews::ShowLoadedSlot(const NativeSlotRequest& request) {
    // Checks the conditions itself instead of calling CanUseKoviRoute, which could start the SDK.
    // Before a start nothing has been loaded that could be shown.
    if (!route.IsInitialized() || !RemoteConfig::enable_kovi_ads_sdk || !ads.CanShowPaidAds()) return false;
    if (request.icon && !RemoteConfig::enable_kovi_native_icon) return false;

    // The SDK takes positions in pixels, but sizes in dp.
    const float scale = Services::Get().admob.DeviceScale();
    // At a scale of 2.5, an x of 40 becomes 100 pixels, while a width of 300 is sent below as 300.
    const int x = RoundToInt(request.bounds.x * scale);
    const int y = RoundToInt(request.bounds.y * scale);
    const std::string placement = KoviNativeSlotPlacementPrefix + request.placementId;
    const NativeAdsListener listener{.onAdFailedToLoad = request.onFailed,
                                     .onAdsRevenue = ReportSlotRevenue(request.icon, request.placementId),
                                     .onAdShowing = [onShowing = request.onShowing](int) { Invoke(onShowing); }};
    if (request.icon) {
        // The media flag sets both video options. The reload switch stays unset and the interval
        // 0, as the load call has already carried those settings.
        Sdk().ShowLoadedNativeIcon({.sizeDp = request.iconMediaSize,
                                    .position = "custom",
                                    .x = x,
                                    .y = y,
                                    .placementId = placement,
                                    .tryShowVideo = request.useMedia,
                                    .preferVideo = request.useMedia,
                                    .timeToReload = 0,
                                    .ensureVideoSize = request.ensureVideoSize},
                                   listener);
    } else {
        Sdk().ShowLoadedNativeAd({.layoutName = ToBridgeValue(KoviNativeLayout::Large),
                                  .position = "top_left",
                                  .x = x,
                                  .y = y,
                                  .width = RoundToInt(request.bounds.width),
                                  .height = RoundToInt(request.bounds.height),
                                  .placementId = placement},
                                 listener);
    }
    return true;
}

void NativeViews::HideSlot(const std::string& placementId) {
    // Needs the same prefix as the load, and does nothing before the SDK has started.
    if (route.IsInitialized()) Sdk().HideNativeWithPlacementId(KoviNativeSlotPlacementPrefix + placementId);
}

}  // namespace gabblo
