/*
 * Plays the part of an ad SDK: it answers loads, puts ads on screen and tells Java listeners what
 * happened. A load files its ad in `loaded` under kind and placement. `Show` takes that ad out
 * again, or makes one from the request's own id, and passes it to `ShowFullscreen` or `ShowView`.
 * Views stay alive through `views`, while a full-screen ad is known by its card number. `mutex`
 * guards both maps and is let go before a listener is called, since a listener may call straight
 * back into this class.
 */
#include "desktop/standins/ads/NativeAdStandIn.h"

#include "desktop/standins/ads/AdView.h"
#include "desktop/standins/ads/JavaStandIn.h"

namespace gabblo {
namespace {

// Listeners may be null, so each report goes through here and a null one is passed over.
void Tell(const JavaRef& listener, std::string_view method, const JavaArguments& arguments = {}) {
    if (listener) listener->Call(method, arguments);
}

void TellFailed(const JavaRef& listener) {
    Tell(listener, "onAdFailedToLoad", {MakeJavaRecord("java.lang.Exception")});
}

// The action keeps its own copy of the listener, because it runs after the caller's request may be
// gone.
Action Teller(const JavaRef& listener, std::string_view method) {
    return [listener, method] { Tell(listener, method); };
}

}  // namespace

void NativeAdStandIn::Load(AdKind kind, const std::vector<std::string>& adUnitIds, const std::string& placementId,
                           const JavaRef& listener) {
    // Positions count from 0 within one call, so ids {a, b} get 0 and 1. They share one slot: if
    // both fill, `onAdLoaded` is told twice but only the ad answered last stays in `loaded`.
    for (int position = 0; const std::string& adUnitId : adUnitIds) {
        SimulateLoad(kind, adUnitId,
                     [this, slot = Slot(kind, placementId), ad = Ad{adUnitId, listener, position++}](bool filled) {
                         // Read when the answer comes, so a purchase made during the load turns it
                         // into a failure.
                         if (!filled || purchased) return TellFailed(ad.listener);
                         {
                             const std::lock_guard lock(mutex);
                             loaded[slot] = ad;
                         }
                         Tell(ad.listener, "onAdLoaded");
                     });
    }
}

std::optional<NativeAdStandIn::Ad> NativeAdStandIn::TakeLoaded(const Slot& slot) {
    const std::lock_guard lock(mutex);
    // Extracting removes the entry, so one load serves one show; an absent slot gives an empty
    // node and hence `nullopt`.
    const auto taken = loaded.extract(slot);
    return taken ? std::optional(taken.mapped()) : std::nullopt;
}

void NativeAdStandIn::Show(const Request& request) {
    // An ad made from the request's id carries the request's listener and position 0. A preloaded
    // one brings the listener and position of its load.
    const std::optional<Ad> ad =
        request.adUnitId ? Ad{*request.adUnitId, request.listener} : TakeLoaded({request.kind, request.placementId});
    // Posted, so the listener does not hear of the refusal from inside its own call to `Show`.
    if (!ad || purchased) return thread.Post(0, [this, request] { Refuse(request); });
    if (request.kind != AdKind::NativeFull) return ShowView(request, *ad);

    // A full-screen ad that was preloaded by its id waits under that id.
    if (!request.adUnitId || TakeLoaded({request.kind, ad->adUnitId})) return ShowFullscreen(request, *ad);
    const Action show = Once([this, request, ad] {
        Tell(request.listener, "onAdLoaded");
        ShowFullscreen(request, *ad);
    });
    SimulateLoad(request.kind, ad->adUnitId, [this, request, show](bool filled) { filled ? show() : Refuse(request); });
}

// A refused full-screen ad also reports `onHasAds` false and `onAdClosed`, so a caller that waits
// for the close can go on. Other kinds get the failure alone.
void NativeAdStandIn::Refuse(const Request& request) {
    TellFailed(request.listener);
    if (request.kind != AdKind::NativeFull) return;
    Tell(request.listener, "onHasAds", {false});
    Tell(request.listener, "onAdClosed");
}

void NativeAdStandIn::ShowFullscreen(const Request& request, const Ad& ad) {
    const Action displayed = [this, request, ad] {
        Tell(request.listener, "onHasAds", {true});
        ReportImpression(request, ad);
    };
    // Only the latest card number is kept; `HideAll` and `StartCountClose` act on that one.
    fullscreenCard = SimulateShow(request.kind, ad.adUnitId,
                                  {.displayed = displayed,
                                   .failed = [this, request] { Refuse(request); },
                                   .paid = [this, ad] { ReportRevenue(AdKind::NativeFull, ad); },
                                   .clicked = Teller(request.listener, "onAdClicked"),
                                   .closed = Teller(request.listener, "onAdClosed")});
}

void NativeAdStandIn::ShowView(const Request& request, const Ad& ad) {
    const Action close = [this, request] {
        Hide(request.placementId);
        Tell(request.listener, "onAdClosed");
    };
    const AdCard card{.source = source,
                      .kind = request.kind,
                      .adUnitId = ad.adUnitId,
                      .frame = request.frame,
                      .closableAfter = request.closableAfter,
                      .onClick = OnOwnThread(Teller(request.listener, "onAdClicked")),
                      .onClose = OnOwnThread(close)};
    const auto view = std::make_shared<AdView>(screen, card, OnOwnThread([this, request, ad] {
                                                   ReportImpression(request, ad);
                                                   ReportRevenue(request.kind, ad);
                                               }));
    {
        const std::lock_guard lock(mutex);
        // A second view of the same kind and placement takes the place of the first, which loses
        // its owner here.
        views[{request.kind, request.placementId}] = view;
    }
    // A preloaded ad needs no second load and no second `onAdLoaded`.
    if (!request.adUnitId) return view->MarkLoaded();
    // Holds the view weakly, so a load in progress does not keep a hidden view alive. If the view
    // was hidden or replaced meanwhile, the answer is dropped without a word to the listener.
    SimulateLoad(request.kind, ad.adUnitId, [listener = request.listener, pending = std::weak_ptr(view)](bool filled) {
        const std::shared_ptr<AdView> wanted = pending.lock();
        if (!wanted) return;
        if (!filled) return TellFailed(listener);
        Tell(listener, "onAdLoaded");
        wanted->MarkLoaded();
    });
}

void NativeAdStandIn::ReportImpression(const Request& request, const Ad& ad) {
    // The load's listener hears of the showing too, but just once when it is also the show's. For
    // the third id of a list both are told position 2.
    if (ad.listener != request.listener) Tell(ad.listener, "onAdShowing", {ad.position});
    Tell(request.listener, "onAdShowing", {ad.position});
    Tell(request.listener, "onAdOpened");
    Tell(request.listener, "onAdImpression");
}

void NativeAdStandIn::ReportRevenue(AdKind kind, const Ad& ad) {
    const JavaRef revenue =
        MakeJavaRecord("com.zelq.games.sdk.adsmanager.AdsRevenue", {{"getAdPlatform", "test"},
                                                                    {"getAdFormat", std::string(ToString(kind))},
                                                                    {"getAdUnitId", ad.adUnitId},
                                                                    {"getValueMicros", ScriptFor(kind).valueMicros},
                                                                    {"getCurrencyCode", "USD"}});
    // Goes to the ad's listener, not the request's; the two differ for a preloaded ad.
    Tell(ad.listener, "onAdsRevenue", {revenue});
}

void NativeAdStandIn::LoadAndShow(const NetworkAdRequest& request) {
    const std::string adUnitId = "native-sdk";
    const auto earned = std::make_shared<bool>(false);  // touched only on the SDK's thread
    const Action failed = Teller(request.onFailed, "invoke");
    const Action rewarded = [request, earned] {
        *earned = true;
        Tell(request.onRewarded, "invoke");
    };
    // Relies on the reward being reported before the close. With a reward the calls are
    // `onRewarded`, `onClosed`; without one they are `onClosedEarly`, `onClosed`.
    const Action closed = [request, earned] {
        if (!*earned) Tell(request.onClosedEarly, "invoke");
        Tell(request.onClosed, "invoke");
    };
    const Action show = Once([=, this] {
        SimulateShow(request.kind, adUnitId, {.failed = failed, .rewarded = rewarded, .closed = closed});
    });
    // Settled at the call, unlike in `Load`: a purchase made during the load does not stop this
    // ad. A barred ad still goes through the load and fails with its answer.
    const bool allowed = !purchased || request.kind == AdKind::Rewarded;
    SimulateLoad(request.kind, adUnitId, [=](bool filled) { filled&& allowed ? show() : failed(); });
}

void NativeAdStandIn::ShowAppOpen() {
    if (!screen.IsOrWasJustCovered()) LoadAndShow({.kind = AdKind::AppOpen});
}

void NativeAdStandIn::Hide(const std::string& placementId) {
    const std::lock_guard lock(mutex);
    // Matches the placement alone, so views of different kinds that share it go together.
    std::erase_if(views, [&](const auto& entry) { return entry.first.second == placementId; });
}

void NativeAdStandIn::HideKind(AdKind kind) {
    const std::lock_guard lock(mutex);
    std::erase_if(views, [&](const auto& entry) { return entry.first.first == kind; });
}

void NativeAdStandIn::HideAll() {
    // Done before the lock is taken, so that nothing the close sets off runs under `mutex`.
    screen.Close(fullscreenCard);
    const std::lock_guard lock(mutex);
    views.clear();
}

void NativeAdStandIn::StartCountClose() {
    screen.HurryClose(fullscreenCard, countdownSeconds);
}

bool NativeAdStandIn::IsShowing(AdKind kind) const {
    // Other networks draw on the same screen, so the source must match as well as the kind.
    return std::ranges::any_of(screen.Cards(),
                               [&](const AdCard& card) { return card.source == source && card.kind == kind; });
}

}  // namespace gabblo
