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

    // A window with no area has a scale of 0.
    const float canvasScale = Canvas::ScaleFactorAt(Owner());
    const float scale = canvasScale > 0 ? canvasScale : 1;
    const float degrees = -degreesPerReferencePixel * event.delta.x / scale;
    pivot->SetRotation(AngleAxis(degrees, worldUp) * pivot->Rotation());
}

}  // namespace gabblo
