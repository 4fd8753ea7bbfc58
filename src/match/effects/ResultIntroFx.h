#pragma once

#include <string>
#include <vector>

#include "base/Action.h"
#include "base/AudioClip.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace gabblo {

/// The full-screen flourish before the result screen: confetti for a win, a tomato and a darkening for a loss. It runs
/// whatever the time scale, and its particles and animator should be set to do so too.
class ResultIntroFx : public Component {
public:
    Handle<Object> winRoot;
    std::vector<Handle<ParticleSystem>> confetti;
    float winDuration = 1.5f;
    AudioClipPtr confettiSfx;
    Handle<Object> leftPlatform;  ///< anchored to the bottom-left corner; its up is turned to the top of the screen
    Handle<Object> rightPlatform;

    Handle<Object> loseRoot;
    Handle<Animator> tomato;
    std::string startAnimation = "Start";
    std::string loopAnimation = "Loop";
    AudioClipPtr splatSfx;
    float tomatoHold = 0.4f;

    Handle<CanvasGroup> darkOverlay;
    float darkAlpha = 0.75f;
    float darkFadeDuration = 0.5f;

    /// Calls `onDone` once, at the end. What it shows stays until `Hide`.
    void Play(bool isWin, Action onDone);

    /// An intro that is still playing ends there, with its `onDone`.
    void Hide();

protected:
    void OnCreate() override { Hide(); }

private:
    void PlayWin(Action onDone);
    void PlacePlatforms();
    void PlayLose(Action onDone);
    void Darken(Action onDone);

    /// How long its first animation lasts; none when it cannot be played.
    std::optional<float> PlayTomato();

    Action finish;  // of the last `Play`, until `Hide`
};

}  // namespace gabblo
