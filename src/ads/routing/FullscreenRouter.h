#pragma once

#include "ads/native/fullscreen/NativeFullSessions.h"

namespace gabblo {

namespace AdNetworks {
struct Network;
}

/// Shows an interstitial or a rewarded ad from the preferred network, or from the other when that has none or fails,
/// with a native full-screen ad waiting beneath it.
class FullscreenRouter {
public:
    enum class Format { Interstitial, Rewarded };

    /// It ends in one of the last three, on the main thread. Unless the close is final, a reward that arrives late
    /// follows `onCancelled`.
    struct Request {
        Format format = Format::Interstitial;
        bool withNativeAfter = false;
        /// A rewarded ad closed without its reward is over, and so is the native ad that would follow it.
        bool closeIsFinal = false;
        Action onDisplayed;  ///< on any thread, perhaps twice
        Action onComplete;   ///< closed and, if it is a rewarded ad, earned
        Action onCancelled;  ///< a rewarded ad closed without its reward
        Action onFail;       ///< neither network could show one; perhaps within the call
    };

    FullscreenRouter(AdsManager& ads, NativeFullSessions& sessions) : ads(ads), sessions(sessions) {}

    void Show(const Request& request);

private:
    void ShowFrom(const AdNetworks::Network& network, const Request& request);

    AdsManager& ads;
    NativeFullSessions& sessions;
};

}  // namespace gabblo
