#pragma once

#include "ads/networks/AdNetworkAdapter.h"
#include "ads/networks/LoadCycle.h"
#include "sdk/AdTypes.h"

namespace gabblo {

/// Keeps one ad of a full-screen format loaded, shows it, ends each show exactly once and loads the next. A network's
/// slot adds the calls into its SDK. Main thread only.
class FullscreenSlot {
public:
    /// How long the game may run on after the ad was displayed before it counts as closed.
    static constexpr float silenceSeconds = 8;

    /// How long the game may run on before a requested ad is displayed; then the show fails. Longer than the silence,
    /// because a slow network is still worth waiting for.
    static constexpr float displayWaitSeconds = 30;

    virtual ~FullscreenSlot() = default;

    bool IsReady() const { return !IsBlocked() && !IsShowing() && CanShow(); }
    bool IsShowing() const { return show.has_value(); }

    void Load();

    /// Fails within the call unless it is ready.
    void Show(FullscreenAdCallbacks callbacks);

    /// Loads now, with a fresh back-off, unless an ad is ready, loading or showing.
    void Recover();

    /// For ad removal. A show in progress completes with the next frame.
    void Abandon();

protected:
    FullscreenSlot(Component& owner, AdFormat format, std::optional<Backoff> backoff);

    virtual bool CanShow() const = 0;
    virtual bool NeedsLoad() const { return true; }
    virtual void RequestLoad() = 0;
    virtual void RequestShow(const FullscreenAdCallbacks& callbacks) = 0;

    /// Lets go of the ad and of all that listens to it.
    virtual void Release() = 0;

    /// Whether the close of the ad on show calls for `onComplete`.
    virtual bool CompletesAtClose() const { return format != AdFormat::Rewarded; }

    bool IsBlocked() const;
    bool BeginLoad() { return !IsBlocked() && NeedsLoad() && cycle.Begin(); }

    // What the SDK reports about a show. Each does nothing when there is none.
    void HandleDisplayed();
    void HandleHidden();
    void HandleClosed();
    void HandleFailedToShow();

    Component& owner;
    const AdFormat format;
    LoadCycle cycle;

private:
    FullscreenAdCallbacks EndShow();
    Task<> WaitForDisplay();
    Task<> WatchForSilence();

    std::optional<FullscreenAdCallbacks> show;
    Routine watchdog;
};

}  // namespace gabblo
