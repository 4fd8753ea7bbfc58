/*
 * Turns the pivot with horizontal drags and can put it back to the rotation it had when
 * configured. Without a pivot, drags do nothing.
 */
#include "menu/characters/CharacterPreviewRotator.h"

#include "engine/ui/Canvas.h"
#include "ui/layout/RootCanvas.h"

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

    const float scale = RootCanvas::Scale(Canvas::ScaleFactorAt(Owner()));
    // Dragging 100 pixels to the right at a scale of 2 counts as 50, a turn of -25 degrees at the
    // default 0.5.
    const float degrees = -degreesPerReferencePixel * event.delta.x / scale;
    // Multiplied from the left, the turn goes about the world's up axis however the pivot is
    // tilted.
    pivot->SetRotation(AngleAxis(degrees, worldUp) * pivot->Rotation());
}

}  // namespace gabblo
