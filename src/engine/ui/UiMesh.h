#pragma once

#include <memory>
#include <span>

#include "engine/Math.h"

namespace gabblo {

class Texture;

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
    float PixelScale() const;
};

}  // namespace gabblo
