#pragma once

#include "base/Action.h"
#include "engine/flow/Task.h"

namespace gabblo {

class AdsManager;

/// Holds the time scale at 0 and the audio paused, whatever the game writes meanwhile. It is one state, not a count:
/// a second hold keeps what the first recorded, and any release ends it.
class FullscreenPause {
public:
    explicit FullscreenPause(AdsManager& ads) : ads(ads) {}

    void Hold(float resumeTimeScale);
    void Release();

    /// Releases once no native session, AdMob ad or MAX app-open ad is up, which may be at once; then runs `onDone`.
    void ReleaseAfterAd(Action onDone = {});

private:
    struct Saved {
        float timeScaleAfterAd;
        bool audioPausedBeforeAd;
    };

    void Enforce();
    void AdoptTimeScaleWrittenDuringAd();
    Task<> HoldFullscreenPauseRoutine();
    Task<> ResumeAfterFullscreenAdRoutine(Action onDone);

    AdsManager& ads;
    std::optional<Saved> held;
    Routine holding;
};

}  // namespace gabblo
