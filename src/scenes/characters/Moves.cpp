/*
 * Computes the characters' poses from time alone, with sums of sine waves and eased windows in
 * place of keyframes. `CharacterMoves` wraps the three moves as animation states: `Idle` and `Run`
 * take a fraction of their loop, `Speak` takes seconds. The moves write joint values directly, so
 * the order of writes to one joint matters. Left joints are mirrored, so equal values on both
 * sides give a symmetrical pose.
 */
#include "scenes/characters/Moves.h"

#include <glm/gtc/constants.hpp>

#include "match/characters/CharacterVisual.h"

namespace gabblo {
namespace {

using namespace Joints;
using Pose = std::vector<JointPose>;

constexpr float idleSeconds = 9;
constexpr float strideSeconds = 0.44f;
constexpr float speakSeconds = 3.34f;
constexpr float armsAtRest = 28;  // degrees out from the body

// Counts in whole turns, so a wave with a whole number of turns per loop ends where it began.
float Wave(float turns) {
    return std::sin(turns * glm::two_pi<float>());
}

/// 1 between `from` and `to`, easing in and out just inside them.
float During(float time, float from, float to, float ease) {
    // `During(t, 0.16, 0.32, 0.04)` rises from 0.16 to 0.2, holds 1 until 0.28 and is back at 0 by
    // 0.32. The window must be at least two eases long to reach 1.
    return glm::smoothstep(from, from + ease, time) * (1 - glm::smoothstep(to - ease, to, time));
}

/// Keeps the volume.
Vec3 Stretch(float amount) {
    // This holds closely for small amounts only: 0.04 gives 0.98 * 1.04 * 0.98, about 0.999.
    return {1 - amount / 2, 1 + amount, 1 - amount / 2};
}

void OpenMouth(Pose& pose, float amount) {
    // The smile and the open mouth are separate joints, and scaling one to 0 hides it, so exactly
    // one shows.
    const bool open = amount > 0.35f;
    pose[Smile].scale = Vec3(open ? 0 : 1);
    pose[Mouth].scale = open ? Vec3(Mix(0.7f, 1.05f, amount), 1.1f * amount, 1) : Vec3(0);
    // Stretched, it would sink into the curve of the face.
    pose[Mouth].offset.z = open ? 0.01f : 0;
}

void Blink(Pose& pose, float amount) {
    pose[Eyes].scale.y = 1 - 0.9f * amount;
    // Subtracts from the offset already there, so a move has to place its brows before it calls
    // this.
    pose[Brows].offset.y -= 0.015f * amount;
}

/// `t` runs from 0 to 1: it bobs to the music, looks about, and waves once.
void Idle(float t, Pose& pose) {
    // The waves that run throughout the loop make 8, 4 or 6 turns in it, so t = 1 joins t = 0
    // without a jump.
    const float beat = Wave(8 * t);
    const float sway = Wave(4 * t);
    // Positive in the first window and negative in the second, so it looks to one side and then to
    // the other.
    const float glance = During(t, 0.16f, 0.32f, 0.04f) - During(t, 0.34f, 0.48f, 0.04f);
    const float wave = During(t, 0.68f, 0.88f, 0.04f);

    pose[Root].scale = Stretch(0.016f * beat);
    pose[Torso].euler = {0, 6 * glance, 2.5f * sway + 4 * wave};
    pose[Head].euler = {-5 + 1.5f * Wave(8 * t - 0.2f), 17 * glance, 3 * Wave(4 * t - 0.15f) + 5 * wave};
    pose[Brows].offset.y = 0.015f * wave;
    pose[Tail].euler.y = 22 * Wave(6 * t);
    // The shared term flops both ears alike. The sway has opposite signs because the joints are
    // mirrored, which makes both ears lean the same way.
    pose[RightEar].euler.z = 4 * Wave(8 * t - 0.3f) + 4 * sway;
    pose[LeftEar].euler.z = 4 * Wave(8 * t - 0.3f) - 4 * sway;
    pose[LeftArm].euler = {-6, 0, armsAtRest + 4 * beat};
    // `wave` blends from the resting arm to the raised one, so the fast swing shows only inside
    // its window, a fifth of the loop, which holds 4.4 swings.
    pose[RightArm].euler = {-6 + 26 * wave, 0, Mix(armsAtRest + 4 * beat, 112 + 16 * Wave(22 * t), wave)};
    pose[RightArm].scale.y = 1 + 0.2f * wave;
    OpenMouth(pose, 0.85f * wave);
    for (const float at : {0.1f, 0.32f, 0.58f, 0.62f, 0.93f}) Blink(pose, During(t, at, at + 0.022f, 0.009f));
}

void Run(float t, Pose& pose) {
    const float stride = Wave(t);
    // The absolute value gives two hops per cycle, one for each step, highest at t = 0.25 and
    // 0.75.
    pose[Root].offset.y = 0.1f * std::abs(stride);
    // Runs from -0.04 on the ground, squashed, to 0.04 at the top of the hop, stretched.
    pose[Root].scale = Stretch(0.08f * std::abs(stride) - 0.04f);
    pose[Torso].euler = {10, 10 * stride, 0};
    pose[Head].euler = {-12, -8 * stride, 3 * stride};
    pose[Tail].euler.y = 25 * stride;
    pose[RightEar].euler = pose[LeftEar].euler = {-10, 0, 14 * Wave(2 * t - 0.2f)};
    // Each arm swings with the opposite leg: the right arm and the left leg share a sign.
    pose[RightArm].euler = {55 * stride, 0, 32};
    pose[LeftArm].euler = {-55 * stride, 0, 32};
    pose[RightLeg].euler.x = -50 * stride;
    pose[LeftLeg].euler.x = 50 * stride;
    OpenMouth(pose, 0.6f);
}

/// It points to the sky, hands the line to the audience, and ends on a jump with both arms wide.
void Speak(float time, Pose& pose) {
    // Neighbouring windows overlap by 0.2 s, from 1.15 to 1.35 and from 2.15 to 2.35, so one
    // gesture melts into the next.
    const float point = During(time, 0, 1.35f, 0.25f);
    const float offer = During(time, 1.15f, 2.35f, 0.25f);
    // The window closes 0.2 s after the clip does, so the arms are still almost fully raised on
    // the last frame.
    const float finale = During(time, 2.15f, speakSeconds + 0.2f, 0.25f);
    // Half a turn between 2.3 and 2.8 s makes a single arc, highest at 2.55 s.
    const float jump = std::max(Wave(InverseLerp(2.3f, 2.8f, time) / 2), 0.0f);
    // Two unrelated rhythms keep the speech from sounding regular to the eye. Near 0.41 s the sum
    // falls to about 0.29, under the 0.35 of `OpenMouth`, and the lips close.
    const float syllable = Clamp01(0.78f + 0.36f * Wave(4.3f * time) + 0.14f * Wave(1.7f * time));
    const float beat = Wave(2.1f * time);

    pose[Root].offset.y = 0.2f * jump;
    pose[Root].scale = Stretch(0.03f * beat + 0.06f * jump);
    pose[Torso].euler = {-3, 10 * (point - offer), 9 * point - 8 * offer};
    pose[Head].euler = {-5 - 6 * syllable, -8 * (point - offer), 5 * point - 5 * offer + 3 * beat};
    pose[Head].scale = Stretch(0.04f * syllable);
    pose[Brows].offset.y = 0.022f * syllable;
    pose[Tail].euler.y = 30 * beat;
    pose[RightEar].euler.z = pose[LeftEar].euler.z = 10 * Wave(2.1f * time - 0.25f) + 14 * jump;
    pose[RightArm].euler = {22 * (point + finale) - 30 * offer, 0,
                            armsAtRest + 100 * point + 12 * offer + 92 * finale + 7 * beat};
    pose[LeftArm].euler = {22 * finale, -25 * offer, armsAtRest + 14 * point + 70 * offer + 92 * finale + 7 * beat};
    pose[RightArm].scale.y = 1 + 0.45f * point + 0.3f * finale;
    pose[LeftArm].scale.y = 1 + 0.3f * (offer + finale);
    pose[RightLeg].euler.z = 18 * jump + 14 * offer;
    pose[LeftLeg].euler.z = 18 * jump + 14 * point;
    OpenMouth(pose, std::max(syllable, jump));
    Blink(pose, During(time, 1.15f, 1.35f, 0.08f));
}

}  // namespace

std::vector<AnimationState> CharacterMoves(float tempo) {
    // `tempo` must not be 0. At 1.5 the loop takes 6 s.
    const float idleLength = idleSeconds / tempo;
    return {{"Idle", CharacterVisual::IdleTrigger, idleLength, true,
             [=](float time, Pose& pose) { Idle(glm::fract(time / idleLength + 7 * tempo), pose); }},
            {"Run", CharacterVisual::RunTrigger, strideSeconds, true,
             [](float time, Pose& pose) { Run(time / strideSeconds, pose); }},
            {CharacterVisual::SpeakState, CharacterVisual::SpeakTrigger, speakSeconds, false, Speak}};
}

AnimationState PortraitPose() {
    return {.name = "Portrait", .pose = [](float, Pose& pose) {
                pose[Head].euler = {-3, 0, 5};
                pose[RightEar].euler.z = pose[LeftEar].euler.z = -10;  // keeps pigtails inside the frame
                pose[RightArm].euler.z = pose[LeftArm].euler.z = armsAtRest;
                OpenMouth(pose, 0.9f);
            }};
}

}  // namespace gabblo
