/*
 * Drives the animator from the rig's movement and from a speaking routine. `OnUpdate` chooses
 * between run and idle, but holds back while `speakRoutine` runs and `Speak` has charge of the
 * state. Both go through `SetState`, which fires a trigger only when `current` changes; setting
 * `current` to None first makes the next trigger fire in any case.
 */
#include "match/characters/CharacterVisual.h"

#include "engine/flow/Time.h"
#include "engine/world/MeshRenderer.h"

namespace gabblo {

void CharacterVisual::PlaySpeak() {
    if (!animator) return;
    speakRoutine.Stop();
    speakRoutine = RunWhileActive(Speak());
}

Task<> CharacterVisual::PlaySpeakAndWait() {
    PlaySpeak();
    co_await speakRoutine;
}

void CharacterVisual::ForceIdle() {
    speakRoutine.Stop();
    current = AnimState::None;
    SetState(AnimState::Idle);
}

void CharacterVisual::ApplyMaterial(const MaterialRef& material) {
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        renderer->material = material;
    }
}

void CharacterVisual::OnCreate() {
    if (!animator) animator = Owner().GetInChildren<Animator>(Search::IncludeInactive);
}

void CharacterVisual::OnUpdate() {
    if (movement && !IsSpeaking()) SetState(IsRigMoving() ? AnimState::Run : AnimState::Idle);
}

Task<> CharacterVisual::Speak() {
    current = AnimState::None;  // so that speaking again starts the animation over
    SetState(AnimState::Speak);
    // The length can be read only once the animator is in the speak state, so this gives it up to
    // 0.5 seconds to get there.
    for (float waited = 0; !CurrentSpeakState() && waited < SpeakStateEnterTimeout; waited += Time::Delta()) {
        co_await NextFrame();
    }

    const AnimationState* state = CurrentSpeakState();
    // A state that was not reached, or is no longer than 0.01 seconds, is replaced by the fallback
    // duration.
    const float hold = state && state->length > 0.01f ? state->length : speakFallbackDuration;
    for (float elapsed = 0; elapsed < hold && !IsRigMoving(); elapsed += Time::Delta()) co_await NextFrame();
    // If the rig is moving, the state is left for `OnUpdate` to change to run once this routine
    // has ended.
    if (!IsRigMoving()) SetState(AnimState::Idle);
}

const AnimationState* CharacterVisual::CurrentSpeakState() const {
    const AnimationState* state = animator->CurrentState();
    return state && state->name == SpeakState ? state : nullptr;
}

void CharacterVisual::SetState(AnimState state) {
    if (state == current || !animator) return;
    current = state;
    switch (state) {
        case AnimState::None: break;
        case AnimState::Idle: animator->SetTrigger(IdleTrigger); break;
        case AnimState::Run: animator->SetTrigger(RunTrigger); break;
        case AnimState::Speak: animator->SetTrigger(SpeakTrigger); break;
    }
}

}  // namespace gabblo
