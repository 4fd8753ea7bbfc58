#pragma once

#include "ads/native/fullscreen/NativeFullSessions.h"

namespace gabblo {

/// A native full-screen ad on its own: from its own ad unit when one is configured, else from the tiered pool.
class StandaloneNativeAd {
public:
    StandaloneNativeAd(AdsManager& ads, NativeRoute& route, NativeFullSessions& sessions)
        : ads(ads), route(route), sessions(sessions) {}

    /// Loads its own ad unit, unless that is loading or waits already.
    void Preload();

    /// Behind the curtain. When accepted, `onComplete` runs once, also if ads are removed meanwhile.
    bool TryShow(Action onComplete);

    /// From the pool, at once, and with the game paused.
    bool ShowPaused(std::optional<int> style, Action onAdClosed);

private:
    enum class OwnAd { None, Loading, Ready };

    NativeFullSessions::Session Prepare(Action finish);
    Task<> ShowBehindCurtain(NativeFullSessions::Session session);

    AdsManager& ads;
    NativeRoute& route;
    NativeFullSessions& sessions;
    OwnAd ownAd = OwnAd::None;
    Routine curtainRoutine;
};

}  // namespace gabblo
