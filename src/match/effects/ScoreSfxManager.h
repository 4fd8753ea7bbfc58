#pragma once

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"

namespace gabblo {

/// Greets a score with the sound of its band.
class ScoreSfxManager : public SceneSingleton<ScoreSfxManager> {
public:
    AudioClipPtr disasterClip;  ///< up to 29
    AudioClipPtr niceClip;      ///< up to 50
    AudioClipPtr greatClip;     ///< up to 80
    AudioClipPtr perfectClip;
    float volume = 1;
    float fadeOutDuration = 0.25f;    ///< game seconds; 0 cuts the sound at once
    Handle<AudioSource> audioSource;  ///< the object's own when not set

    void PlayScoreSound(int score);
    void StopScoreSound();
    const AudioClipPtr& GetClipForScore(int score) const;

    /// Leaves the volume where it is.
    void CancelFade() { fadeRoutine.Stop(); }

protected:
    void OnCreate() override;

private:
    Task<> FadeOut();

    Routine fadeRoutine;
};

}  // namespace gabblo
