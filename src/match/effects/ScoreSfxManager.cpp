/*
 * Plays the clip for a score's band and fades it out on request. Playing and fading both write the
 * source's volume, so each entry point stops a running fade before it starts its own work.
 */
#include "match/effects/ScoreSfxManager.h"

#include "base/Log.h"
#include "engine/flow/Time.h"

namespace gabblo {

void ScoreSfxManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (!audioSource) audioSource = Owner().Get<AudioSource>();
}

const AudioClipPtr& ScoreSfxManager::GetClipForScore(int score) const {
    // The bounds are inclusive: 29 is still the lowest band, 30 and 50 are nice, 51 is great and
    // 81 perfect.
    if (score <= 29) return disasterClip;
    if (score <= 50) return niceClip;
    return score <= 80 ? greatClip : perfectClip;
}

void ScoreSfxManager::PlayScoreSound(int score) {
    const AudioClipPtr& clip = GetClipForScore(score);
    if (!clip) return Log::Warning("ScoreSfxManager: chưa gán clip cho mốc điểm {}.", score);
    if (!audioSource) return Log::Warning("ScoreSfxManager: the audio source is missing.");

    CancelFade();
    // A cancelled fade can leave the volume part-way down, which would make this clip too quiet.
    audioSource->volume = volume;
    audioSource->PlayOneShot(clip);
}

void ScoreSfxManager::StopScoreSound() {
    if (!audioSource) return;
    CancelFade();
    fadeRoutine = RunWhileActive(FadeOut());
}

Task<> ScoreSfxManager::FadeOut() {
    const float startVolume = audioSource->volume;
    // A duration of 0 skips the loop, and with it the division. At the default 0.25, the volume is
    // halved after 0.125 seconds.
    for (float elapsed = 0; elapsed < fadeOutDuration && audioSource->IsPlaying(); co_await NextFrame()) {
        elapsed += Time::Delta();
        audioSource->volume = Lerp(startVolume, 0, elapsed / fadeOutDuration);
    }
    audioSource->Stop();
    // Restored only after the stop, so the faded sound does not jump back to full volume.
    audioSource->volume = volume;
}

}  // namespace gabblo
