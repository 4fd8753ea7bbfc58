#pragma once

#include "engine/animation/Animator.h"
#include "engine/world/Material.h"
#include "match/characters/PlayerMovement.h"

namespace gabblo {

enum class AnimState { None = 0, Idle = 1, Run = 2, Speak = 3 };

/// The root of a character's model. It idles and runs with its rig, speaks when told to, and wears a skin. Without an
/// animator, every animation call does nothing.
class CharacterVisual : public Component {
public:
    static constexpr char IdleTrigger[] = "Idle";
    static constexpr char RunTrigger[] = "Run";
    static constexpr char SpeakTrigger[] = "Speak";
    static constexpr char SpeakState[] = "A_PointToSky_01";
    static constexpr float SpeakStateEnterTimeout = 0.5f;

    Handle<Animator> animator;            ///< none: the first one on or under its object
    float speakFallbackDuration = 3.34f;  ///< for an animator that never reaches the speak state

    void Bind(PlayerMovement* rigMovement) { movement = rigMovement; }

    /// Speaks from the start, for the length of the speak state or until the rig walks off.
    void PlaySpeak();
    Task<> PlaySpeakAndWait();
    void ForceIdle();
    bool IsSpeaking() const { return speakRoutine.IsRunning(); }

    /// Puts it on every renderer of the model, inactive ones included.
    void ApplyMaterial(const MaterialRef& material);

protected:
    void OnCreate() override;
    void OnEnable() override { ForceIdle(); }
    void OnUpdate() override;

private:
    Task<> Speak();
    const AnimationState* CurrentSpeakState() const;
    bool IsRigMoving() const { return movement && movement->IsMoving(); }
    void SetState(AnimState state);

    Handle<PlayerMovement> movement;
    AnimState current = AnimState::None;
    Routine speakRoutine;
};

}  // namespace gabblo
