/*
 * Turns a score into the audience's reaction by way of the two throwers and the confetti, and
 * scores between the two thresholds get none.
 */
#include "match/effects/ScoreVfxManager.h"

#include "base/Log.h"

namespace gabblo {
namespace {

void ThrowWith(Thrower* thrower, std::string_view whenMissing) {
    if (!thrower) return Log::Warning("{}", whenMissing);
    thrower->Throw();
}

}  // namespace

void ScoreVfxManager::OnCreate() {
    SceneSingleton::OnCreate();
    if (IsInstance()) StopConfetti();
}

void ScoreVfxManager::PlayScoreVfx(int score) {
    score = std::clamp(score, 0, 100);
    // With the defaults, 29 throws tomatoes, 30 to 80 do nothing and 81 brings roses; if the
    // thresholds overlap, tomatoes win.
    if (score < tomatoBelow) {
        ThrowWith(tomatoThrower, "ScoreVfxManager: chưa gán Tomato Thrower.");
    } else if (score >= roseFrom) {
        PlayConfetti();
        ThrowWith(roseThrower, "ScoreVfxManager: chưa gán Rose Thrower.");
    }
}

void ScoreVfxManager::PlayConfetti() {
    for (ParticleSystem* confetti : confettiParticles) {
        if (!confetti) continue;
        confetti->SetActive(true);
        // Clearing first starts the burst afresh when the last one is still in the air.
        confetti->Clear();
        confetti->Play();
    }
}

void ScoreVfxManager::StopConfetti() {
    for (ParticleSystem* confetti : confettiParticles) {
        if (!confetti) continue;
        confetti->Stop();
        confetti->Clear();
    }
}

}  // namespace gabblo
