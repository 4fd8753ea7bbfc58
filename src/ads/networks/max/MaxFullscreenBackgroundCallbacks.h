#pragma once

#include "sdk/MaxSdk.h"

namespace gabblo {

/// Listens in on MAX's raw event stream, on the SDK's own thread, to learn when an ad appears and goes while the frame
/// loop is suspended under it. The events are raised on that thread.
class MaxFullscreenBackgroundCallbacks {
public:
    static inline MaxAdEvents::AdEvent OnInterstitialDisplayedEvent;
    static inline MaxAdEvents::AdEvent OnInterstitialHiddenEvent;
    static inline MaxAdEvents::AdEvent OnRewardedDisplayedEvent;
    static inline MaxAdEvents::AdEvent OnRewardedHiddenEvent;

    /// Registers the receiver, again if need be.
    static void EnsureInstalled();

private:
    static void HandleRawEvent(const std::string& propsStr);
    static void InvokeFullscreenEventIfNeeded(const std::string& propsStr);
};

}  // namespace gabblo
