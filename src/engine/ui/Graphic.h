#pragma once

#include "engine/scene/Component.h"

namespace gabblo {

class UiMesh;

/// Something drawn in its object's rectangle, under a canvas. Fields may be written at any time: every frame is drawn
/// afresh.
class Graphic : public Component {
public:
    Color color;  ///< multiplies everything it draws

    /// Whether the pointer stops here. What it hits is offered to the handlers on this object or the nearest above.
    bool raycastTarget = false;

    /// `area` is the object's rectangle, in the local space in which the mesh takes its points.
    virtual void Draw(UiMesh& mesh, Rect area) = 0;
};

/// Draws nothing, but stops the pointer.
class TouchArea : public Graphic {
public:
    TouchArea() { raycastTarget = true; }
    void Draw(UiMesh&, Rect) override {}
};

}  // namespace gabblo
