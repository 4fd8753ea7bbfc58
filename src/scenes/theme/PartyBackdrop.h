#pragma once

#include "engine/ui/Graphic.h"
#include "scenes/theme/Palette.h"

namespace gabblo {

/// A slowly turning sunburst with confetti drifting up through it.
class PartyBackdrop : public Graphic {
public:
    Tone tone = Palette::purple;
    Vec2 centre{0.5f, 0.55f};  ///< of the rays, as shares of the rectangle

    void Draw(UiMesh& mesh, Rect area) override;
};

}  // namespace gabblo
