/*
 * Builds full-screen sessions, keeps the one that is active and cleans up when it ends. A prepare
 * call checks for obstacles, picks a unit, style and placement, and hands the plan to Begin, which
 * stores the session with its continuation and starts a watchdog. Endings from the SDK, the
 * watchdog or a cancellation pass through the session's Complete and come back to
 * CompleteKoviNativeFull. There the slot is freed before the held-back banner, the next preload
 * and the continuation get their turn.
 */
#include "ads/native/fullscreen/NativeFullSessions.h"

#include "ads/AdsManager.h"
#include "ads/native/RouteLog.h"
#include "ads/networks/MaxAdsManager.h"
#include "base/Random.h"
#include "core/config/RemoteConfig.h"
#include "engine/flow/Time.h"

namespace gabblo {
namespace {

using Session = NativeFullSessions::Session;
using Plan = KoviNativeFullSession::Plan;

constexpr int KoviNativeFullMaxStyle = 7;
constexpr float KoviNativeFullWatchdogPollSeconds = 0.25f;

// Maps -1 to a random style and passes 0 to 7 through; another value, such as 9 or -2, is logged
// and becomes 0.
int ResolveKoviNativeFullStyle(int requestedStyle) {
    constexpr int anyStyle = -1;
    if (requestedStyle == anyStyle) return Random::Range(0, KoviNativeFullMaxStyle + 1);
    if (requestedStyle >= 0 && requestedStyle <= KoviNativeFullMaxStyle) return requestedStyle;
    LogKoviRoute("NativeFull style invalid: {}. Fallback to 0.", requestedStyle);
    return 0;
}

// The second ad is that of the tier below. A lone unit stands in for it, but in the style that would show it twice.
NativeFullUnits UnitsOf(const NativeAdIds::Ids& ids, int tier, int style) {
    constexpr int twoAdStyle = 4;
    if (ids.size() == 1) return {ids[0], style == twoAdStyle ? "" : ids[0]};
    // With ids {a, b, c}, tier 2 gives c with b as its second, and tier 0 gives a with no second.
    // The list must not be empty, and the tier must be an index into it.
    return {ids[tier], tier > 0 ? ids[tier - 1] : ""};
}

void TellMaxAdapter(bool isShowing) {
    // Without an existing manager there is nobody to tell, and the call does nothing.
    if (MaxAdsManager* max = MaxAdsManager::Existing()) max->SetExternalFullscreenAdShowing(isShowing);
}

}  // namespace

int NativeFullSessions::GetKoviNativeFullTimeoutSeconds() {
    // A remote value of 0 or less becomes one second, so that the watchdog leaves the ad some time
    // to report itself.
    return std::max(1, RemoteConfig::kovi_native_full_timeout_seconds.Get());
}

std::string_view NativeFullSessions::Obstacle(bool routeEnabled, bool hasId, std::string_view unavailable) {
    // The route is asked last because asking may start the SDK; a request refused for another
    // reason has no such effect. The result is a view, so the text passed as unavailable must
    // outlive it, as the callers' literals do.
    if (!routeEnabled) return "route disabled";
    if (IsActive()) return "session already running";
    if (!hasId) return "no native ad id";
    return route.CanUseKoviRoute() ? "" : unavailable;
}

Session NativeFullSessions::PrepareKoviNativeFullSession(bool routeEnabled, const std::string& source,
                                                         Action continuation, std::optional<int> styleOverride) {
    const NativeAdIds::Ids ids = route.ids.ResolveKoviNativeFullIds();
    if (const auto obstacle = Obstacle(routeEnabled, !ids.empty(), "KoviAds unavailable"); !obstacle.empty()) {
        LogKoviRoute("NativeFull after fullscreen skipped: {}. source={}", obstacle, source);
        return nullptr;
    }

    const bool multi = ids.size() > 1;
    // The pool is asked after the obstacles, so a request that they refuse does not take a ready
    // ad.
    const std::optional<int> readyTier = route.pools.TakeFullTier(ids);
    // Without a ready tier, a stand-alone request still goes on. One that follows a network's ad
    // goes on if there is a single id, and is dropped if there are several. One before an
    // interstitial is dropped either way.
    if (!readyTier && source != standaloneSource && (multi || source == beforeInterSource)) {
        LogKoviRoute("NativeFull skipped: no preloaded tier ready. source={}", source);
        // Skipping starts a load, unless one is under way, so that a later request may find a tier
        // ready.
        if (!route.pools.IsFullLoading()) route.pools.PreloadKoviNativeFullAds();
        return nullptr;
    }
    if (!readyTier) LogKoviRoute("NativeFull direct-show without preloaded tier. source={}", source);

    // A direct show uses the first id. The placement below is derived from the same tier as the
    // unit, which keeps the two in step.
    const int tier = readyTier.value_or(0);
    const int requestedStyle = styleOverride.value_or(RemoteConfig::native_ad_style_id);
    const int style = ResolveKoviNativeFullStyle(requestedStyle);
    // Only a ready tier out of several ids is shown by its placement. A lone id is shown by id
    // even when preloaded, yet still counts as preloaded, which exempts it from the watchdog's
    // short timeout.
    const Plan plan{.source = source,
                    .units = UnitsOf(ids, tier, style),
                    .at = {style, GetKoviNativeFullTierPlacement(tier, ids[tier])},
                    .showLoadedTier = multi && readyTier,
                    .usedPreloadedTier = readyTier.has_value(),
                    .countsDownWhenOpenedLate = source == standaloneSource || source == beforeInterSource,
                    .timeoutSeconds = GetKoviNativeFullTimeoutSeconds()};
    LogKoviRoute(
        "NativeFull after fullscreen prepared. source={}, nativeId={}, nativeId2={}, style={}, resolvedStyle={}, "
        "tier={}, loaded={}, timeout={}",
        source, MaskAdUnitId(plan.units.nativeAdUnitId), MaskAdUnitId(plan.units.secondNativeAdUnitId), requestedStyle,
        style, tier, BoolText(plan.showLoadedTier), plan.timeoutSeconds);
    return Begin(plan, std::move(continuation));
}

Session NativeFullSessions::PrepareKoviNativeFullAloneSessionVocto(const std::string& aloneId, bool cached,
                                                                   Action continuation) {
    // The alone id is checked for being empty but not passed on to the route. If the configured
    // formats have no ids at all, the SDK is not started for it, hence the hint in the message.
    const auto obstacle = Obstacle(RemoteConfig::enable_kovi_native_full_after_inter, !aloneId.empty(),
                                   "KoviAds unavailable (kiểm tra ads_native_full_ids có rỗng không)");
    if (!obstacle.empty()) {
        LogKoviRoute("NativeFull alone skipped: {}.", obstacle);
        return nullptr;
    }

    const int style = ResolveKoviNativeFullStyle(RemoteConfig::native_ad_style_id);
    // The cached flag decides both how the ad is shown and whether it counts as known to exist:
    // uncached, it is asked for by id and must report itself before the short timeout.
    const Plan plan{.source = "standalone-alone",
                    .units = UnitsOf({aloneId}, 0, style),
                    .at = {style, KoviNativeFullAlonePlacement},
                    .showLoadedTier = cached,
                    .usedPreloadedTier = cached,
                    .timeoutSeconds = GetKoviNativeFullTimeoutSeconds()};
    LogKoviRoute(
        "NativeFull alone prepared. source={}, nativeId={}, nativeId2={}, resolvedStyle={}, cached={}, timeout={}",
        plan.source, MaskAdUnitId(aloneId), MaskAdUnitId(plan.units.secondNativeAdUnitId), style, BoolText(cached),
        plan.timeoutSeconds);
    return Begin(plan, std::move(continuation));
}

Session NativeFullSessions::Begin(Plan plan, Action continuation) {
    // Without its countdown an ad that opens late could never be closed; but the countdown would hit a newer ad.
    // An ad after a network's has its countdown started by that ad's end.
    const auto openedLate = [this](KoviNativeFullSession& late) {
        if (!IsActive()) late.StartCountdown("native-opened");
    };
    const KoviNativeFullSession::Notices notices{
        .onEnded = ads.Guard([this](KoviNativeFullSession& session, const KoviNativeFullSession::Ending& ending) {
            CompleteKoviNativeFull(session, ending);
        }),
        .onOpenedLate = ads.Guard(openedLate)};

    // The session and its continuation are stored before the watchdog starts, as an ending is
    // ignored unless its session is the active one. Obstacle has already ruled out an active
    // session, so no pending continuation is overwritten.
    activeKoviNativeFullSession = std::make_shared<KoviNativeFullSession>(std::move(plan), notices);
    continueCallback = std::move(continuation);
    ads.Run(KoviNativeFullWatchdogRoutine(activeKoviNativeFullSession));
    TellMaxAdapter(true);
    return activeKoviNativeFullSession;
}

void NativeFullSessions::CancelKoviNativeFullSession(KoviNativeFullSession::Ending ending) {
    // Goes through the session rather than clearing the slot directly, so an ending that came
    // first keeps its reason and flags.
    if (IsActive()) activeKoviNativeFullSession->Complete(std::move(ending));
}

void NativeFullSessions::CompleteKoviNativeFull(const KoviNativeFullSession& session,
                                                const KoviNativeFullSession::Ending& ending) {
    // A session that is no longer the active one has nothing left to end, and must not end its successor.
    if (&session != activeKoviNativeFullSession.get()) return;
    // The slot and the callback are emptied before other code runs. The continuation may then
    // prepare a new session and store its own callback without this cleanup wiping it.
    activeKoviNativeFullSession = nullptr;
    const Action continuation = std::exchange(continueCallback, nullptr);
    TellMaxAdapter(false);
    banner.FlushDeferredKoviNativeBanner();
    if (ending.preload) route.pools.PreloadKoviNativeFullAds();
    LogKoviRoute("NativeFull after fullscreen completed. source={}, reason={}, preload={}, invokeContinuation={}",
                 session.plan.source, ending.reason, BoolText(ending.preload), BoolText(ending.invokeContinuation));
    // Comes last because it may begin the next session, which must find the cleanup done.
    if (ending.invokeContinuation) Invoke(continuation);
}

Task<> NativeFullSessions::KoviNativeFullWatchdogRoutine(Session session) {
    // The hard limit runs from Begin, not from the display, and applies even to an ad that has
    // proved itself. Taking the session by value keeps it alive while the coroutine is suspended.
    const double hardDeadline = Time::Real() + KoviNativeFullHardCapSeconds;
    std::optional<double> softDeadline;
    for (; !session->IsCompleted(); co_await RealSeconds(KoviNativeFullWatchdogPollSeconds)) {
        const double now = Time::Real();
        // The short limit is fixed at the first poll that sees the hidden flag. With a timeout of
        // 5, an ad hidden at 10.1 and noticed at 10.25 gets until 15.25.
        if (!softDeadline && session->HasFullscreenHidden()) softDeadline = now + session->plan.timeoutSeconds;
        if (now >= hardDeadline) {
            session->Complete({"watchdog-hard-cap"});
        } else if (softDeadline && now >= *softDeadline && !session->HasAdProof()) {
            // Reached when the ad was neither preloaded nor reported ready. Completing also ends
            // the loop, through its condition.
            session->Complete({"watchdog-timeout"});
        }
    }
}

}  // namespace gabblo
