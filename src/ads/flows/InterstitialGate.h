#pragma once

#include "base/Action.h"

namespace gabblo {

class AdsManager;

/// Lets one interstitial request through at a time, and none during the cooldown that follows a full-screen ad.
class InterstitialGate {
public:
    explicit InterstitialGate(AdsManager& ads) : ads(ads) {}

    /// The cooldown counts game time.
    void StartAllowCooldown();

    bool IsShowingInter() const { return isShowingInter; }
    bool IsOpen(bool ignoreCooldown = false) const;

    /// Accepts a request, which then lasts until one of the next three.
    void Enter();
    void Leave() { isShowingInter = false; }

    // These also release the pause when no ad is up any more, and then run `onComplete`.
    void CompleteInterstitial(Action onComplete);
    void HandleInterstitialShowFailed(Action onComplete);

private:
    AdsManager& ads;
    double cooldownEnd = 0;
    bool isShowingInter = false;
};

}  // namespace gabblo
