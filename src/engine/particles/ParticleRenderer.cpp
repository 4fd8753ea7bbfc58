/*
 * Turns each particle into a fan of triangles that lies in the camera's plane.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/particles/ParticleSystem.h"

namespace gabblo {

void ParticleRenderer::AppendTo(Geometry& geometry, Quat cameraRotation) const {
    const Mat4 toWorld = Owner().WorldMatrix();
    const Vec3 right = cameraRotation * worldRight;
    const Vec3 up = cameraRotation * worldUp;
    std::vector<Vec2> outline;
    for (const Particle& particle : Owner().Get<ParticleSystem>()->Particles()) {
        particle.Outline(outline);
        // The centre alone goes through the matrix, so the object's scale spreads the particles
        // without enlarging them.
        const Vec3 centre = toWorld * Vec4(particle.position, 1);
        const Color color = particle.Shade();
        // Indices count from the vertices already in the geometry.
        const auto hub = static_cast<std::uint32_t>(geometry.vertices.size());
        const auto corners = static_cast<std::uint32_t>(outline.size());
        geometry.vertices.push_back({.position = centre, .color = color});
        for (std::uint32_t i = 0; i < corners; ++i) {
            geometry.vertices.push_back(
                {.position = centre + right * outline[i].x + up * outline[i].y, .color = color});
            // The modulo closes the fan: with hub 10 and four corners, the last triangle is 10,
            // 11, 14.
            geometry.indices.insert(geometry.indices.end(), {hub, hub + 1 + (i + 1) % corners, hub + 1 + i});
        }
    }
}

}  // namespace gabblo
