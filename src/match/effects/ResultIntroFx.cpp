/*
 * Runs the win or loss intro as a chain of unscaled tweens that ends in the caller's callback.
 * Play wraps the callback with Once, keeps it in finish and hands it to the chosen branch, so both
 * the last tween and Hide can call it. A win waits on a single timer, while a loss plays the
 * tomato, holds and then darkens the screen. Hide cancels whatever is pending and resets the
 * visuals before it calls finish.
 */
#include "match/effects/ResultIntroFx.h"

#include "base/Log.h"
#include "core/audio/VoctoAudio.h"
#include "engine/flow/Tween.h"

namespace gabblo {
namespace {

void StopAndClear(ParticleSystem& particles) {
    particles.Stop();
    particles.Clear();
}

void Place(Object* platform, float x, float degrees) {
    if (!platform) return;
    platform->rect.anchoredPosition = {x, 0};
    platform->localRotation = Euler({0, 0, degrees});
}

}  // namespace

void ResultIntroFx::Play(bool isWin, Action onDone) {
    winRoot->SetActive(isWin);
    loseRoot->SetActive(!isWin);
    finish = Once(std::move(onDone));
    if (isWin) {
        PlayWin(finish);
    } else {
        PlayLose(finish);
    }
}

void ResultIntroFx::Hide() {
    Tweens::KillAll(Owner());
    if (darkOverlay) {
        // Darken binds its fade to the overlay's object and not to Owner(), so it has to be killed
        // separately.
        Tweens::KillAll(darkOverlay->Owner());
        darkOverlay->alpha = 0;
        darkOverlay->blocksRaycasts = false;
    }
    winRoot->SetActive(false);
    loseRoot->SetActive(false);
    // The root has just been switched off, so the search must include inactive objects.
    for (auto* particles : winRoot->GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) StopAndClear(*particles);
    for (const auto& particles : confetti) StopAndClear(*particles);

    // The tweens that would have finished it are gone, and its caller is still waiting.
    Invoke(std::exchange(finish, {}));
}

void ResultIntroFx::PlayWin(Action onDone) {
    PlacePlatforms();
    for (const auto& particles : confetti) particles->Play();
    VoctoAudio::PlaySfx(confettiSfx);
    Tweens::After(Owner(), winDuration, std::move(onDone)).Unscaled();
}

// The two streams cross just above the middle of the top edge.
void ResultIntroFx::PlacePlatforms() {
    const Vec2 size = Owner().Size();
    const float width = size.x > 0 ? size.x : 1920;
    const float height = size.y > 0 ? size.y : 1080;
    const float inset = 0.03f * width;
    // At 1920 by 1080 the inset is 57.6 and the angle is atan2(902.4, 1134), about 38.5 degrees.
    // The factor 1.05 puts the crossing at 1134, above the 1080 edge.
    const float angle = glm::degrees(std::atan2(width / 2 - inset, 1.05f * height));
    Place(leftPlatform, inset, -angle);
    Place(rightPlatform, -inset, angle);
}

void ResultIntroFx::PlayLose(Action onDone) {
    const std::optional<float> splatSeconds = PlayTomato();
    // Without a playable tomato the splat sound and the hold are skipped, but the darkening and
    // the callback still follow.
    if (!splatSeconds) return Darken(std::move(onDone));

    VoctoAudio::PlaySfx(splatSfx);
    // A first animation of 1 second and the default hold darken the screen after 1.4 seconds. The
    // timer is bound to Owner(), so Hide cancels it.
    Tweens::After(Owner(), *splatSeconds + tomatoHold, [this, onDone] { Darken(onDone); }).Unscaled();
}

std::optional<float> ResultIntroFx::PlayTomato() {
    if (!tomato) {
        Log::Warning("ResultIntroFx: the tomato graphic is not assigned.");
        return std::nullopt;
    }
    const AnimationState* start = tomato->FindState(startAnimation);
    if (!start || !tomato->FindState(loopAnimation)) {
        Log::Warning("ResultIntroFx: the tomato lacks the animation \"{}\" or \"{}\".", startAnimation, loopAnimation);
        return std::nullopt;
    }
    tomato->Play(startAnimation, loopAnimation);
    return start->length;
}

void ResultIntroFx::Darken(Action onDone) {
    // If the tomato cannot be played either, the callback runs before Play returns.
    if (!darkOverlay) return onDone();
    darkOverlay->blocksRaycasts = true;
    Tweens::To(darkOverlay->Owner(), darkOverlay->alpha, darkAlpha, darkFadeDuration)
        .Unscaled()
        .OnComplete(std::move(onDone));
}

}  // namespace gabblo
