#pragma once

#include "engine/animation/Animator.h"

namespace gabblo {

/// The skeleton that every character shares. A left joint is the mirror image of its right one, so the same pose moves
/// both alike.
namespace Joints {
enum : int {
    Root,
    Torso,
    Head,
    Eyes,
    Brows,
    Smile,
    Mouth,
    Tail,
    RightEar,
    LeftEar,
    RightArm,
    LeftArm,
    RightLeg,
    LeftLeg,
    Count
};
}

/// Idle, run and speak, under the names and triggers that `CharacterVisual` uses.
std::vector<AnimationState> CharacterMoves(float tempo);

/// A held, cheerful pose for a portrait.
AnimationState PortraitPose();

}  // namespace gabblo
