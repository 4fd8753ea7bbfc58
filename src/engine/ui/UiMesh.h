#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace gabblo {

class GlyphAtlas;
class Texture;
struct AtlasPiece;

/// One colour, or a blend from the top of a shape to its bottom.
struct Paint {
    Color top;
    Color bottom;

    constexpr Paint(Color flat = {}) : top(flat), bottom(flat) {}
    constexpr Paint(Color top, Color bottom) : top(top), bottom(bottom) {}
};

/// Collects the triangles of a frame's UI. Points are in the local space of the graphic being drawn; its colour, its
/// groups' opacity and any clipping are applied for it. Shapes have smooth edges at any scale, except where noted.
class UiMesh {
public:
    struct Vertex {
        Vec2 position;  ///< in pixels
        Vec2 uv;
        glm::u8vec4 color;  ///< premultiplied
    };

    /// The triangles of one draw call.
    struct Batch {
        std::shared_ptr<Texture> texture;
        bool blends;
        Rect clip;
        std::size_t firstIndex;
        std::size_t indexCount = 0;
    };

    /// Needs no graphics context. Until it is placed, local units are pixels and nothing is clipped.
    UiMesh();
    ~UiMesh();

    /// Hard edges: for bars, backdrops and custom meshes.
    void Quad(Rect area, Paint paint);
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color colorA, Color colorB, Color colorC);
    void Textured(Rect area, const std::shared_ptr<Texture>& texture, float cornerRadius = 0);

    /// The radius is limited to half the shorter side. `blur` spreads the edge over that many units, for shadows.
    void RoundedRect(Rect area, float radius, Paint paint, float blur = 0);
    void RoundedFrame(Rect area, float radius, float thickness, Paint paint);
    void Ellipse(Rect area, Paint paint, float blur = 0);

    /// Any outline whose points can all be seen from their centre: a triangle, a star, a splat.
    void Polygon(std::span<const Vec2> outline, Paint paint);

    /// With round ends.
    void Line(Vec2 from, Vec2 to, float thickness, Color color);

    /// Screen pixels per local unit.
    float PixelScale() const { return pixelScale; }

    // For the engine's own graphics.

    /// A blurred `RoundedRect` without its middle, to lie under something opaque.
    void Halo(Rect area, float radius, Color color, float blur);
    void Piece(Rect area, const AtlasPiece& piece, Color color);
    GlyphAtlas& Atlas() { return *atlas; }

    /// Whether any of that area would be drawn.
    bool Shows(Rect area) const;

    /// Cuts off the rest of this graphic at that area.
    void ClipTo(Rect area) { clip = ClipWithin(area); }

    // For the canvas pass.

    /// Begins a graphic. The matrix may hold a perspective.
    void Place(const Mat4& localToPixels, Color newTint, Rect pixelClip);

    /// False when the graphic is scaled to nothing or behind the camera.
    bool HasExtent() const { return pixelScale > 0; }

    /// The pixels of that area which are not clipped already.
    Rect ClipWithin(Rect area) const;

    std::span<const Vertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }
    void Clear();

private:
    struct Shape;
    struct Ring {
        std::uint32_t first;
        std::uint32_t count;
    };

    Vec2 ToPixels(Vec2 point) const;
    bool IsLarge(Rect area) const;
    bool IsOpaque(Paint paint) const;

    void Use(const std::shared_ptr<Texture>& texture, bool blends);
    void UsePlain();
    void UseForFilling(Rect area, Paint paint);

    std::uint32_t AddVertex(Vec2 point, Color color, Vec2 uv = {});
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(Rect area, Paint paint, Rect uv = {});
    Ring AddRing(const Shape& shape, float outset, float coverage);
    Ring AddEdge(const Shape& shape, float blur);
    void AddFilled(const Shape& shape, float blur);
    void Stitch(Ring a, Ring b);
    void Fill(Ring ring);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    std::unique_ptr<GlyphAtlas> atlas;

    Mat4 toPixels{1};
    float pixelScale = 1;
    Color tint;
    Rect clip{Vec2(-1e6f), Vec2(1e6f)};
};

}  // namespace gabblo
