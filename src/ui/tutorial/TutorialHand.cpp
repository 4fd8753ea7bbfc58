/*
 * Swings the hand for ever between its starting position and a point moveDistance away, along its
 * own rotated axis rather than its parent's.
 */
#include "ui/tutorial/TutorialHand.h"

#include "engine/flow/Tween.h"

namespace gabblo {

void TutorialHand::OnStart() {
    Object& hand = Owner();
    const Vec3 away = hand.localPosition - hand.localRotation * worldUp * moveDistance;
    Tweens::To(hand, hand.localPosition, away, duration)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .Unscaled();
}

}  // namespace gabblo
