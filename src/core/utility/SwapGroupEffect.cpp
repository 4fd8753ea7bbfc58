/*
 * Tweens one object to the other's recorded place, then puts it back and reports completion; both
 * places are read once, in `OnCreate`.
 */
#include "core/utility/SwapGroupEffect.h"

#include "engine/flow/Tween.h"

namespace gabblo::Tandrex::Framework {

void SwapGroupEffect::OnCreate() {
    positionObj_1 = obj_1->Position();
    positionObj_2 = obj_2->Position();
}

void SwapGroupEffect::Swap(bool isOn, Action onComplete) {
    Object& mover = isOn ? *obj_2 : *obj_1;
    const Vec3 home = isOn ? positionObj_2 : positionObj_1;
    const Vec3 target = isOn ? positionObj_1 : positionObj_2;
    // `mover` is captured by reference, so its object must outlive the tween.
    Tweens::Move(mover, target, duration).OnComplete([&mover, home, onComplete = std::move(onComplete)] {
        mover.SetPosition(home);
        Invoke(onComplete);
    });
}

}  // namespace gabblo::Tandrex::Framework
