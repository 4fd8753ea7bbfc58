/*
 * Bakes a material's palette into the vertices of a geometry and keeps the result in buffers on
 * the graphics card. An upload replaces the index count that drawing relies on, so until the first
 * upload, or after one that leaves no visible triangle, drawing does nothing.
 */
#include "engine/world/PaintedMesh.h"

namespace gabblo {
namespace {

struct Vertex {
    Vec3 position;
    Vec4 color;
    Vec3 normal;
    Vec2 finish;  // gloss and glow
};

}  // namespace

void PaintedMesh::Upload(const Geometry& geometry, const Material& material) {
    const auto swatchOf = [&](const MeshVertex& vertex) {
        // A swatch number past the end of the palette gets a default Swatch.
        return vertex.swatch < std::ssize(material.palette) ? material.palette[vertex.swatch] : Swatch{};
    };

    std::vector<Vertex> vertices;
    vertices.reserve(geometry.vertices.size());
    for (const MeshVertex& vertex : geometry.vertices) {
        const Swatch swatch = swatchOf(vertex);
        const Color color = swatch.color * vertex.color;
        // Colours are stored premultiplied, as the blending in WorldPass expects: red 1 at alpha
        // 0.5 becomes (0.5, 0, 0, 0.5).
        vertices.push_back({vertex.position,
                            Vec4(color.r, color.g, color.b, 1) * color.a,
                            vertex.normal,
                            {swatch.gloss, swatch.glow}});
    }

    // A primitive has one swatch, so the corners of a triangle stay or go together.
    std::vector<std::uint32_t> indices = geometry.indices;
    // Unseen vertices stay in the buffer, so the remaining indices still point at the right ones.
    std::erase_if(indices, [&](std::uint32_t index) { return swatchOf(geometry.vertices[index]).color.a == 0; });
    indexCount = indices.size();
    buffers.Upload<Vertex>(vertices, indices,
                           {{3, offsetof(Vertex, position)},
                            {4, offsetof(Vertex, color)},
                            {3, offsetof(Vertex, normal)},
                            {2, offsetof(Vertex, finish)}});
}

void PaintedMesh::Draw() {
    if (indexCount > 0) buffers.Draw(0, indexCount);
}

}  // namespace gabblo
