#pragma once

#include "ads/flows/InterstitialGate.h"
#include "ads/routing/FullscreenRouter.h"

namespace gabblo {

/// The interstitial and rewarded ads that pause the game themselves.
class PlainAdFlows {
public:
    PlainAdFlows(AdsManager& ads, InterstitialGate& gate, FullscreenRouter& router, NativeFullSessions& sessions)
        : ads(ads), gate(gate), router(router), sessions(sessions) {}

    void ShowInter(Action onComplete);
    void ShowInterWithPopup(Action onComplete, bool ignoreCooldown);
    void ShowReward(Action onComplete);

    /// Neither network had a rewarded ad to show.
    void OnAdsNotReady();

private:
    Task<> ShowBehindCurtain(Action onComplete);
    void ShowInterstitial(Action onComplete);
    void ShowInterstitialSources(Action onClosed, Action onFail);

    AdsManager& ads;
    InterstitialGate& gate;
    FullscreenRouter& router;
    NativeFullSessions& sessions;
};

}  // namespace gabblo
