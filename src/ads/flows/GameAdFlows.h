#pragma once

#include "ads/flows/PlainAdFlows.h"

namespace gabblo {

/// The ads that a match or a menu waits for. Whatever the networks do, each request completes exactly once. None
/// takes the pause.
class GameAdFlows {
public:
    GameAdFlows(AdsManager& ads, InterstitialGate& gate, FullscreenRouter& router, PlainAdFlows& plain)
        : ads(ads), gate(gate), router(router), plain(plain) {}

    void ShowInterVocto(Action onComplete, bool allowNativeAfterInter);
    void ShowRewardVocto(Action onComplete, Action onUnavailable);
    void ShowPlayButtonAds(Action onComplete);
    void ShowTeaBreakAd(int mode, Action onComplete);

private:
    Task<> ShowBehindCurtain(Action onComplete, bool allowNativeAfterInter);
    Task<> FireWhenNoFullscreenAd(Action done);
    bool ConsumeInterNoVideoShown();
    void ShowNativeTeaBreak(Action onComplete);

    AdsManager& ads;
    InterstitialGate& gate;
    FullscreenRouter& router;
    PlainAdFlows& plain;
    bool interNoVideoConsumed = false;
};

}  // namespace gabblo
