#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace gabblo {

/// Turns a character when the player drags across this object.
class CharacterPreviewRotator : public Component, public DragHandler {
public:
    float degreesPerReferencePixel = 0.5f;

    /// The pivot, which may be null, is at rest as it stands now.
    void ConfigurePivot(Object* newPivot);
    void ResetRotation();

    void OnDrag(const PointerEvent& event) override;

private:
    Handle<Object> pivot;
    Quat restRotation{1, 0, 0, 0};
};

}  // namespace gabblo
