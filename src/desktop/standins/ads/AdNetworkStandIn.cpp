/*
 * Plays an ad network by posting its answers to the network's thread, with outcomes and delays
 * taken from an `AdScript`. A load ends in a filled or unfilled answer; a show puts a card on the
 * screen, and that card's own click and close then drive the later notices. Each request copies
 * its script when it is made, so a script set afterwards leaves pending requests alone.
 */
#include "desktop/standins/ads/AdNetworkStandIn.h"

#include "base/Log.h"

namespace gabblo {
namespace {

using Outcome = AdScript::Outcome;

constexpr double startUpSeconds = 0.2;

// Repeats the notice straight after itself, on the same thread. Clicks and revenue go through
// `Invoke` instead, so they are not doubled.
void Notify(const AdScript& script, const Action& notice) {
    Invoke(notice);
    if (script.doublesCallbacks) Invoke(notice);
}

// A rewarded ad can be closed after 1 second but pays only after 3, which leaves room for closing
// it too early.
double SecondsBeforeClose(AdKind kind) {
    if (kind == AdKind::NativeFull) return longestAdSeconds;
    return kind == AdKind::Interstitial ? 2 : 1;
}

}  // namespace

// Clears the scripts of single kinds too, so those have to be set after the common one.
void AdNetworkStandIn::SetScript(const AdScript& script) {
    const std::lock_guard lock(scriptMutex);
    commonScript = script;
    scripts.clear();
}

void AdNetworkStandIn::SetScript(AdKind kind, const AdScript& script) {
    const std::lock_guard lock(scriptMutex);
    scripts[kind] = script;
}

AdScript AdNetworkStandIn::ScriptFor(AdKind kind) const {
    const std::lock_guard lock(scriptMutex);
    const auto own = scripts.find(kind);
    return own == scripts.end() ? commonScript : own->second;
}

// Clicks and closes start on whichever thread calls the screen; the returned action only posts, so
// the notice never runs inside that call.
Action AdNetworkStandIn::OnOwnThread(Action action) {
    return [this, action = std::move(action)] { thread.Post(0, [action] { Invoke(action); }); };
}

void AdNetworkStandIn::SimulateStartUp(Action onStarted) {
    calls.Add("initialize");
    if (startsUp) thread.Post(startUpSeconds, std::move(onStarted));
}

void AdNetworkStandIn::SimulateLoad(AdKind kind, const std::string& adUnitId, std::function<void(bool)> answer) {
    calls.Add(fmt::format("load {} {}", ToString(kind), adUnitId));
    const AdScript script = ScriptFor(kind);
    if (script.load == Outcome::Silent) return;
    // An empty unit id gets no fill even when the script says `Succeed`.
    const bool filled = script.load == Outcome::Succeed && !adUnitId.empty();
    thread.Post(script.loadSeconds,
                std::bind_front(Notify, script, Action(std::bind_front(std::move(answer), filled))));
}

int AdNetworkStandIn::SimulateShow(AdKind kind, const std::string& adUnitId, ShowNotices notices) {
    calls.Add(fmt::format("show {} {}", ToString(kind), adUnitId));
    const AdScript script = ScriptFor(kind);
    // The id is drawn before the card is built because `onClose` captures it. The caller also gets
    // it before the card is up, which takes another `showSeconds`.
    const int id = screen.NewId();
    const AdCard card{.source = source,
                      .kind = kind,
                      .adUnitId = adUnitId,
                      .closableAfter = SecondsBeforeClose(kind),
                      .closesItselfAfter = script.closeAfter,
                      .onClick = OnOwnThread(notices.clicked),
                      .onClose = OnOwnThread([=, this] { FinishShow(id, script, notices); }),
                      .id = id};
    thread.Post(script.showSeconds, [=, this] {
        if (script.show == Outcome::Fail) Notify(script, notices.failed);
        if (script.show != Outcome::Succeed) return;
        screen.Put(card);
        if (!script.dropsDisplayed) Notify(script, notices.displayed);
        Invoke(notices.paid);
    });
    return id;
}

void AdNetworkStandIn::FinishShow(int id, const AdScript& script, const ShowNotices& notices) {
    const std::optional<AdCard> card = screen.Get(id);
    // Read before the removal below. `AdScreen::Advance` stops counting for a closing card, so
    // `secondsSeen` is still the time at the close: 2.9 earns nothing, 3 does.
    const bool earned = card->kind == AdKind::Rewarded && card->WasWatched();

    // The card goes last, so that the game is still covered when it is told.
    Log::Guarded([&] {
        if (earned && !script.rewardsAfterClose) Notify(script, notices.rewarded);
        if (!script.dropsClosed) Notify(script, notices.closed);
        if (earned && script.rewardsAfterClose) Notify(script, notices.rewarded);
    });
    screen.Remove(id);
}

}  // namespace gabblo
