#pragma once

#include "engine/ui/Graphic.h"

namespace gabblo {

/// Shows the particles of its object's `ParticleSystem` under a canvas.
class UiParticles : public Graphic {
public:
    void Draw(UiMesh& mesh, Rect area) override;
};

}  // namespace gabblo
