#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ads/bridge/NativeAdsListener.h"
#include "ads/bridge/NativePlacements.h"

namespace gabblo {

/// One native full-screen ad. It is asked for when a network's ad appears, waits beneath it, and starts its close
/// countdown when that ad has gone; on its own, it is told both at once. The frame loop stands still meanwhile, so
/// every operation is callable from any thread, in any order. It ends exactly once.
class KoviNativeFullSession : public std::enable_shared_from_this<KoviNativeFullSession> {
public:
    struct Plan {
        std::string source;
        NativeFullUnits units;
        NativeFullPlacement at;
        bool showLoadedTier = false;     ///< the ad waits under its placement, rather than its id
        bool usedPreloadedTier = false;  ///< it is known to exist
        bool countsDownWhenOpenedLate = false;
        int timeoutSeconds = 0;  ///< after the hidden notice, for an ad that may not exist
    };

    struct Ending {
        std::string reason;
        bool preload = true;
        bool invokeContinuation = true;
    };

    /// Both run on the main thread, and name the session that they are about.
    struct Notices {
        std::function<void(KoviNativeFullSession&, const Ending&)> onEnded;

        /// The ad has opened after its session ended.
        std::function<void(KoviNativeFullSession&)> onOpenedLate;
    };

    KoviNativeFullSession(Plan plan, Notices notices) : plan(std::move(plan)), notices(std::move(notices)) {}

    void OnFullscreenDisplayed();
    void OnFullscreenHidden();

    /// Only the first ending counts.
    void Complete(Ending ending);

    /// Ends it with a new preload and without its continuation.
    void Cancel(std::string reason) { Complete({std::move(reason), true, false}); }

    /// Starts the SDK's close countdown, unless it was started before.
    void StartCountdown(std::string_view cause);

    bool WasDisplayed() const { return fullscreenDisplayed; }
    bool HasFullscreenHidden() const { return fullscreenHidden; }
    bool IsNativeReady() const { return nativeReady; }
    bool HasAdProof() const { return plan.usedPreloadedTier || nativeReady; }
    bool IsCompleted() const { return completed; }

    const Plan plan;

private:
    NativeAdsListener Listen();
    void OnOpened();
    void OnNativeReady(std::string_view cause);
    void TryStartCountdown(std::string_view cause);

    const Notices notices;
    std::atomic<bool> fullscreenDisplayed = false;
    std::atomic<bool> fullscreenHidden = false;
    std::atomic<bool> nativeReady = false;
    std::atomic<bool> countdownStarted = false;
    std::atomic<bool> completed = false;
};

}  // namespace gabblo
