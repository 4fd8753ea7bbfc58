/*
 * Draws the particles as polygons in the plane of their object: each outline is shifted by the
 * particle's x and y, and its z is ignored.
 */
#include "engine/particles/UiParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/UiMesh.h"

namespace gabblo {

void UiParticles::Draw(UiMesh& mesh, Rect) {
    std::vector<Vec2> outline;
    for (const Particle& particle : Owner().Get<ParticleSystem>()->Particles()) {
        particle.Outline(outline);
        for (Vec2& point : outline) point += Vec2(particle.position);
        mesh.Polygon(outline, particle.Shade());
    }
}

}  // namespace gabblo
