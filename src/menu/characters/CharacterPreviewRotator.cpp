#include "menu/characters/CharacterPreviewRotator.h"

#include "engine/ui/Canvas.h"

namespace gabblo {

void CharacterPreviewRotator::ConfigurePivot(Object* newPivot) {
    // Otherwise the last drag would become part of the rest pose.
    ResetRotation();
    pivot = newPivot;
    if (pivot) restRotation = pivot->localRotation;
}

void CharacterPreviewRotator::ResetRotation() {
    if (pivot) pivot->localRotation = restRotation;
}

void CharacterPreviewRotator::OnDrag(const PointerEvent& event) {
    if (!pivot) return;

    const float degrees = -degreesPerReferencePixel * event.delta.x / Canvas::ScaleFactorAt(Owner());
    pivot->SetRotation(AngleAxis(degrees, worldUp) * pivot->Rotation());
}

}  // namespace gabblo
