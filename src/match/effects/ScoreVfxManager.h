#pragma once

#include <vector>

#include "core/Singleton.h"
#include "engine/particles/ParticleSystem.h"
#include "match/effects/RoseThrower.h"
#include "match/effects/TomatoThrower.h"

namespace gabblo {

/// The audience: tomatoes for a very low score, confetti and roses for a very high one.
class ScoreVfxManager : public SceneSingleton<ScoreVfxManager> {
public:
    Handle<TomatoThrower> tomatoThrower;
    Handle<RoseThrower> roseThrower;
    std::vector<Handle<ParticleSystem>> confettiParticles;
    int tomatoBelow = 30;
    int roseFrom = 81;

    void PlayScoreVfx(int score);
    void PlayConfetti();
    void StopConfetti();

protected:
    void OnCreate() override;
};

}  // namespace gabblo
