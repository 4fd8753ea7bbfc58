/*
 * Carries a full-screen ad from load to show to end, and makes sure that a show ends once even if
 * the SDK stays silent. `Show` stores the callbacks and starts a watchdog; the SDK's reports or
 * the watchdog then reach `HandleClosed` or `HandleFailedToShow`. Both go through `EndShow`, which
 * empties `show`, so later reports find nothing to end.
 */
#include "ads/networks/FullscreenSlot.h"

#include "ads/AdsPolicy.h"
#include "ads/networks/OnMainThread.h"
#include "base/Log.h"
#include "engine/flow/Time.h"

namespace gabblo {

FullscreenSlot::FullscreenSlot(Component& owner, AdFormat format, std::optional<Backoff> backoff)
    : owner(owner), format(format), cycle(owner, backoff, [this] { Load(); }) {}

bool FullscreenSlot::IsBlocked() const {
    return format != AdFormat::Rewarded && AdsPolicy::BlockPaidAds();
}

void FullscreenSlot::Load() {
    if (BeginLoad()) RequestLoad();
}

void FullscreenSlot::Show(FullscreenAdCallbacks callbacks) {
    if (!IsReady()) return Invoke(callbacks.onFail);
    // Stored before the SDK is asked, because a report that arrives within `RequestShow` is
    // ignored when `show` is empty.
    show = callbacks;
    watchdog = owner.Run(WaitForDisplay());
    RequestShow(callbacks);
}

void FullscreenSlot::Recover() {
    if (IsReady() || IsShowing() || cycle.IsLoading()) return;
    cycle.RestartBackoff();
    Release();
    Load();
}

void FullscreenSlot::Abandon() {
    cycle.Cancel();
    if (!IsShowing()) return Release();

    // Not at once: the store is still granting the purchase, and would take an error in the game's flow for its own.
    OnMainThread(owner, [owed = EndShow()] {
        Invoke(owed.onComplete);
        Invoke(owed.onClosed);
    })();
}

void FullscreenSlot::HandleDisplayed() {
    if (!show) return;
    if (show->onDisplay) {
        watchdog.Stop();
        watchdog = owner.Run(WatchForSilence());
    }
    Invoke(std::exchange(show->onDisplay, nullptr));
}

void FullscreenSlot::HandleHidden() {
    if (show) Invoke(std::exchange(show->onHidden, nullptr));
}

void FullscreenSlot::HandleClosed() {
    if (!show) return;
    // Asked before `EndShow` releases the ad, on which a slot's answer may depend.
    const bool completes = CompletesAtClose();
    const FullscreenAdCallbacks ended = EndShow();
    Load();
    if (completes) Invoke(ended.onComplete);
    Invoke(ended.onClosed);
}

void FullscreenSlot::HandleFailedToShow() {
    if (!show) return;
    const FullscreenAdCallbacks ended = EndShow();
    Load();
    Invoke(ended.onFail);
}

// Call only while `show` is set, since it is dereferenced unchecked.
FullscreenAdCallbacks FullscreenSlot::EndShow() {
    watchdog.Stop();
    Release();
    return *std::exchange(show, std::nullopt);
}

namespace {

// An ad that is really on screen suspends the frame loop, so only frames that run count, and the long one after a
// suspension counts little.
Task<> RunningFrames(float seconds) {
    // With this cap the 8 seconds of silence take about 80 frames or more, even if the ad covered
    // the game for a minute.
    constexpr float longestFrame = 0.1f;
    for (float uncovered = 0; uncovered < seconds; uncovered += std::min(Time::UnscaledDelta(), longestFrame))
        co_await NextFrame();
}

}  // namespace

Task<> FullscreenSlot::WaitForDisplay() {
    co_await RunningFrames(displayWaitSeconds);
    Log::Warning("[AdLoad] The ad network never displayed a full-screen ad; giving up on it.");
    HandleFailedToShow();
}

Task<> FullscreenSlot::WatchForSilence() {
    co_await RunningFrames(silenceSeconds);
    Log::Warning("[AdLoad] The ad network never reported the end of a full-screen ad; carrying on.");
    HandleClosed();
}

}  // namespace gabblo
