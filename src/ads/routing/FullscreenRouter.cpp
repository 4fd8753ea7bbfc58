/*
 * Turns one request into at most two attempts, one for each network, and ties a native full-screen
 * session to the attempt that has an ad. The callbacks of an attempt share a Progress, which
 * settles whether a close means completion or cancellation. Attach then adds the session's steps
 * to those callbacks, and the manager's guard is put round the outcomes last.
 */
#include "ads/routing/FullscreenRouter.h"

#include "ads/AdsManager.h"
#include "ads/native/RouteLog.h"
#include "ads/routing/AdNetworks.h"
#include "core/config/RemoteConfig.h"

namespace gabblo {
namespace {

using Request = FullscreenRouter::Request;
using Session = NativeFullSessions::Session;

/// Of one show, on the main thread.
struct Progress {
    // Both flags are shared by the callbacks of one attempt, so a retry on the other network
    // starts with fresh ones.
    bool earned = false;
    bool closed = false;
};

// A reward may be reported before the close or after it.
FullscreenAdCallbacks CallbacksFor(const Request& request, const std::shared_ptr<Progress>& progress) {
    const auto earned = [progress, onComplete = request.onComplete, counts = !request.closeIsFinal] {
        progress->earned = true;
        // Close then reward gives onCancelled and then onComplete; with closeIsFinal the late
        // reward is only recorded. Reward then close completes once, from the close.
        if (progress->closed && counts) Invoke(onComplete);
    };
    const auto closed = [progress, request] {
        progress->closed = true;
        Invoke(progress->earned ? request.onComplete : request.onCancelled);
    };
    return {.onComplete = earned,
            .onFail = request.onFail,
            .onDisplay = request.onDisplayed,
            .onBackgroundDisplay = request.onDisplayed,
            .onClosed = closed};
}

// Lets the network's ad drive the session, and makes sure that the session does not wait for notices that never come.
void Attach(const Session& session, const Request& request, const std::shared_ptr<const Progress>& progress,
            FullscreenAdCallbacks& callbacks) {
    const std::string& source = session->plan.source;
    const auto failed = [session, source] {
        // A session whose full-screen ad has already been hidden is past the point of cancelling.
        if (!session->HasFullscreenHidden()) session->Cancel(source + "-failed");
    };
    const bool endsUnrewarded = request.format == FullscreenRouter::Format::Rewarded && request.closeIsFinal;
    const auto closed = [session, source, progress, endsUnrewarded] {
        const bool unrewarded = endsUnrewarded && !progress->earned && !session->HasFullscreenHidden();
        // A close without any display notice cancels, because there was nothing for the native ad
        // to wait beneath.
        if (!session->WasDisplayed() || unrewarded) return session->Cancel(source + "-cancelled");
        session->OnFullscreenHidden();
    };
    callbacks.onBackgroundDisplay =
        Then([session] { session->OnFullscreenDisplayed(); }, callbacks.onBackgroundDisplay);
    callbacks.onBackgroundHidden = [session] { session->OnFullscreenHidden(); };
    callbacks.onBackgroundHookFailed = [session, source] { session->Cancel(source + "-background-hook-unavailable"); };
    callbacks.onFail = Then(failed, callbacks.onFail);
    callbacks.onClosed = Then(closed, callbacks.onClosed);
}

}  // namespace

void FullscreenRouter::Show(const Request& request) {
    const bool admobFirst = request.format == Format::Rewarded ? RemoteConfig::enable_reward_admob_or_max
                                                               : RemoteConfig::enable_inter_admob_or_max;
    Request firstTry = request;
    // The second attempt gets the original request, whose onFail is the caller's, so the chain
    // ends there. The captured admobFirst keeps the order even if the configuration changes in
    // between.
    firstTry.onFail = [this, admobFirst, request] { ShowFrom(AdNetworks::InOrder(admobFirst).second, request); };
    ShowFrom(AdNetworks::InOrder(admobFirst).first, firstTry);
}

void FullscreenRouter::ShowFrom(const AdNetworks::Network& network, const Request& request) {
    const bool rewarded = request.format == Format::Rewarded;
    AdNetworkAdapter& adapter = network.adapter;
    // With no ad ready this fails before a session is prepared, and the first network passes
    // straight on to the second.
    if (!(rewarded ? adapter.HasReward() : adapter.HasInter())) return Invoke(request.onFail);

    const std::string_view format = rewarded ? "reward" : "inter";
    const auto afterNative = [this, name = network.name, format] {
        LogKoviRoute("NativeFull after {} {} finished.", name, format);
        ads.StartAllowCooldown();
    };
    const Session session = sessions.PrepareKoviNativeFullSession(
        request.withNativeAfter, fmt::format("{}-{}", network.key, format), afterNative);

    const auto progress = std::make_shared<Progress>();
    FullscreenAdCallbacks callbacks = CallbacksFor(request, progress);
    // Without a session the callbacks serve the request alone.
    if (session) Attach(session, request, progress, callbacks);
    callbacks.onComplete = ads.Guard(callbacks.onComplete);
    callbacks.onFail = ads.Guard(callbacks.onFail);
    callbacks.onClosed = ads.Guard(callbacks.onClosed);
    rewarded ? adapter.ShowRewardedAds(std::move(callbacks)) : adapter.ShowInterstitialAds(std::move(callbacks));
}

}  // namespace gabblo
