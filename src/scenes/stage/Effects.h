#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"

namespace gabblo {

// Templates of what the audience throws. The tomato and the rose are rigid bodies; the splat faces +z and plays once.
void BuildTomato(Object& tomato);
void BuildTomatoSplat(Object& splat);
void BuildRose(Object& rose);

/// In the world: a shot of confetti up the object's y axis.
ParticleSystem& BuildStageConfetti(Object& cannon);

// The rest is UI, laid out for 1920x1080, and runs on unscaled time.

/// A shot of confetti up the object's y axis, across the whole screen.
ParticleSystem& BuildConfettiCannon(Object& cannon);

/// Confetti that falls from the top edge of its parent until it is stopped.
ParticleSystem& BuildConfettiRain(Object& rain);

/// A tomato that flies at the screen and bursts ("Start"), then drips ("Loop"), around the object's centre.
Animator& BuildScreenSplat(Object& splat);

}  // namespace gabblo
