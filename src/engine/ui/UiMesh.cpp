/*
 * Turns shapes into triangles in pixel coordinates, grouped in batches that share a texture, a
 * blending mode and a clip. Place must come before drawing, as it sets the transform, tint and
 * clip in use. A shape picks its batch through the Use methods and only then adds triangles, which
 * are counted into the last batch. Smooth edges come from rings of vertices whose opacity falls to
 * 0 across a pixel or the width of the blur. Vertices belong to no batch, so an edge and its
 * filling can share a ring though their batches differ.
 */
#include "engine/ui/UiMesh.h"

#include <array>
#include <numbers>

#include "engine/render/Texture.h"
#include "engine/text/GlyphAtlas.h"

namespace gabblo {
namespace {

constexpr float quarterTurn = std::numbers::pi_v<float> / 2;

// Above this many pixels, sparing a software rasteriser the blending and sampling is worth a draw call.
constexpr float largeArea = 160 * 160;

bool IsEmpty(Rect area) {
    // Written as a negation so that a NaN side counts as empty too.
    return !(area.Width() > 0 && area.Height() > 0);
}

Color Shade(Paint paint, Rect area, float y) {
    if (paint.top == paint.bottom) return paint.top;

    // Weighted by opacity, as the blend between vertices is.
    const float height = InverseLerp(area.min.y, area.max.y, y);
    // From opaque white at the top to clear red at the bottom, halfway gives alpha 0.5 and a
    // weight of 1 for white, so the clear end lends no colour.
    const float alpha = Mix(paint.bottom.a, paint.top.a, height);
    return Mix(paint.bottom, paint.top, alpha > 0 ? paint.top.a * height / alpha : 0).WithAlpha(alpha);
}

Vec2 RightOf(Vec2 direction) {
    return Normalized({direction.y, -direction.x, 0});
}

/// Enough to stay within a tenth of a pixel of the arc.
int QuarterSegments(float radiusPixels) {
    // A radius of 25 pixels takes 9 steps of 10 degrees, which cut the arc by at most 0.095
    // pixels; the cap of 48 steps is reached near 700.
    return std::clamp(RoundToInt(std::ceil(1.8f * std::sqrt(radiusPixels))), 1, 48);
}

}  // namespace

/// A rectangle whose corners are quarters of an ellipse.
struct UiMesh::Shape {
    Rect area;
    Vec2 radii;
    Paint paint;
    // Shared by the rings of one shape, so that their vertices pair up in Stitch.
    int segments;

    Shape(Rect area, Vec2 radii, Paint paint, float pixelScale, float blur = 0)
        : area(area),
          radii(radii),
          paint(paint),
          segments(QuarterSegments((std::max(radii.x, radii.y) + blur / 2) * pixelScale)) {}

    static Shape Rounded(Rect area, float radius, Paint paint, float pixelScale, float blur = 0) {
        // A corner tighter than half the blur is widened to it, since the soft edge reaches that
        // far inwards and a smaller radius would shrink to a sharp point there.
        const float limited = std::min({std::max(radius, blur / 2), area.Width() / 2, area.Height() / 2});
        return {area, Vec2(limited), paint, pixelScale, blur};
    }
};

UiMesh::UiMesh() : atlas(std::make_unique<GlyphAtlas>()) {}

UiMesh::~UiMesh() = default;

void UiMesh::Quad(Rect area, Paint paint) {
    if (!Shows(area) || (paint.top.a <= 0 && paint.bottom.a <= 0)) return;
    UseForFilling(area, paint);
    AddQuad(area, paint);
}

void UiMesh::Triangle(Vec2 a, Vec2 b, Vec2 c, Color colorA, Color colorB, Color colorC) {
    const Rect bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
    if (!Shows(bounds)) return;

    if (IsLarge(bounds)) Use(nullptr, true);
    UsePlain();
    const std::uint32_t first = AddVertex(a, colorA);
    AddVertex(b, colorB);
    AddVertex(c, colorC);
    AddTriangle(first, first + 1, first + 2);
}

void UiMesh::Textured(Rect area, const std::shared_ptr<Texture>& texture, float cornerRadius) {
    if (!texture || !Shows(area)) return;

    const bool blends = !texture->opaque || !IsOpaque({});
    if (cornerRadius <= 0) {
        Use(texture, blends);
        return AddQuad(area, {}, {{0, 0}, {1, 1}});
    }
    // The edge fades out and so blends in any case; the inside may then go in a batch without
    // blending that reuses the edge's last ring.
    Use(texture, true);
    const Ring inside = AddEdge(Shape::Rounded(area, cornerRadius, {}, pixelScale), 0);
    Use(texture, blends);
    Fill(inside);
}

void UiMesh::RoundedRect(Rect area, float radius, Paint paint, float blur) {
    AddFilled(Shape::Rounded(area, radius, paint, pixelScale, blur), blur);
}

void UiMesh::RoundedFrame(Rect area, float radius, float thickness, Paint paint) {
    if (thickness <= 0 || IsEmpty(area) || !Shows(area)) return;
    if (IsEmpty(area.Inset(thickness))) return RoundedRect(area, radius, paint);

    // A frame thinner than a pixel is drawn a pixel wide, and fainter.
    const float pixel = 1 / pixelScale;
    const float width = std::max(thickness, pixel), coverage = thickness / width;
    const Shape shape = Shape::Rounded(area, radius, paint, pixelScale);
    UsePlain();
    // Four rings, from the outside in. With a pixel of 1 and a width of 4 they lie at 0.5, -0.5,
    // -3.5 and -4.5 from the outline, with coverage 0, 1, 1 and 0.
    Ring ring = AddRing(shape, pixel / 2, 0);
    for (const Vec2& step :
         {Vec2(-pixel / 2, coverage), Vec2(pixel / 2 - width, coverage), Vec2(-pixel / 2 - width, 0)}) {
        const Ring next = AddRing(shape, step.x, step.y);
        Stitch(std::exchange(ring, next), next);
    }
}

void UiMesh::Ellipse(Rect area, Paint paint, float blur) {
    AddFilled({area, area.Size() / 2.0f, paint, pixelScale, blur}, blur);
}

void UiMesh::Polygon(std::span<const Vec2> outline, Paint paint) {
    const auto count = static_cast<std::uint32_t>(outline.size());
    if (count < 3) return;

    Rect bounds{outline[0], outline[0]};
    Vec2 centre;
    float winding = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec2& point = outline[i];
        const Vec2& next = outline[(i + 1) % count];
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
        centre += point / static_cast<float>(count);
        winding += point.x * next.y - next.x * point.y;
    }
    if (!Shows(bounds)) return;

    const auto addRing = [&](float outset, float coverage) {
        const Ring ring{static_cast<std::uint32_t>(vertices.size()), count};
        for (std::uint32_t i = 0; i < count; ++i) {
            const Vec2& point = outline[i];
            const Vec2 normal =
                (RightOf(point - outline[(i + count - 1) % count]) + RightOf(outline[(i + 1) % count] - point)) / 2.0f;
            // The averaged normal is shorter than 1 at a corner, and dividing by its squared
            // length moves both sides by the full outset: the point goes 1.41 times as far at a
            // right angle. The floor of 0.1 keeps a sharp spike within about 3.2 times.
            const Vec2 mitre = normal / std::max(glm::dot(normal, normal), 0.1f);
            const Color color = Shade(paint, bounds, point.y);
            AddVertex(point + mitre * outset, color.WithAlpha(color.a * coverage));
        }
        return ring;
    };
    // RightOf points outwards on an anticlockwise outline and inwards on a clockwise one; the sign
    // makes up for that, so either order works.
    const float halfPixel = std::copysign(0.5f / pixelScale, winding);
    UsePlain();
    const Ring inside = addRing(-halfPixel, 1);
    Stitch(inside, addRing(halfPixel, 0));

    UseForFilling(bounds, paint);
    // A fan from the mean of the corners, which fits the outline only if each edge can be seen
    // from there.
    const std::uint32_t hub = AddVertex(centre, Shade(paint, bounds, centre.y));
    for (std::uint32_t i = 0; i < count; ++i) AddTriangle(hub, inside.first + i, inside.first + (i + 1) % count);
}

void UiMesh::Line(Vec2 from, Vec2 to, float thickness, Color color) {
    if (thickness <= 0) return;

    const float length = glm::distance(from, to);
    const Vec2 along = length > 0 ? (to - from) / length : Vec2(1, 0);
    const Mat4 lineToLocal{{along, 0, 0}, {-along.y, along.x, 0, 0}, {0, 0, 1, 0}, {from, 0, 1}};
    const Mat4 placed = std::exchange(toPixels, toPixels * lineToLocal);
    // A line of length 100 and thickness 10 becomes a box of 110 by 10 with round ends. The matrix
    // only turns and moves, so pixelScale still holds.
    RoundedRect(Rect{{}, {length, 0}}.Inset(-thickness / 2), thickness, color);
    toPixels = placed;
}

void UiMesh::Halo(Rect area, float radius, Color color, float blur) {
    if (IsEmpty(area) || !Shows(area.Inset(-blur))) return;

    if (IsLarge(area)) Use(nullptr, true);
    UsePlain();
    AddEdge(Shape::Rounded(area, radius, color, pixelScale, blur), blur);
}

void UiMesh::Piece(Rect area, const AtlasPiece& piece, Color color) {
    Use(piece.page, true);
    AddQuad(area, color, piece.uv);
}

bool UiMesh::Shows(Rect area) const {
    return !IsEmpty(ClipWithin(area));
}

void UiMesh::Place(const Mat4& localToPixels, Color newTint, Rect pixelClip) {
    toPixels = localToPixels;
    tint = newTint;
    clip = pixelClip;

    const Vec4 origin = toPixels[3];
    const auto slope = [&](Vec4 axis) { return (Vec2(axis) - Vec2(origin) * axis.w / origin.w) / origin.w; };
    const Vec2 x = slope(toPixels[0]), y = slope(toPixels[1]);
    // The square root of the growth in area at the origin: stretching by 2 and 8 gives 4. An
    // origin at or behind the eye gets scale 0.
    pixelScale = origin.w > 0 ? std::sqrt(std::abs(x.x * y.y - x.y * y.x)) : 0;
}

// All four corners count, as a turned rectangle can have any of them outermost. Off the clip the
// result has min beyond max, which counts as empty.
Rect UiMesh::ClipWithin(Rect area) const {
    Rect bounds{ToPixels(area.min), ToPixels(area.min)};
    for (const Vec2& corner : {area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
        const Vec2 pixel = ToPixels(corner);
        bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
    }
    return {glm::max(bounds.min, clip.min), glm::min(bounds.max, clip.max)};
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

Vec2 UiMesh::ToPixels(Vec2 point) const {
    const Vec4 projected = toPixels[0] * point.x + toPixels[1] * point.y + toPixels[3];
    return Vec2(projected) / projected.w;
}

bool UiMesh::IsLarge(Rect area) const {
    return area.Width() * area.Height() * pixelScale * pixelScale > largeArea;
}

bool UiMesh::IsOpaque(Paint paint) const {
    return std::min(paint.top.a, paint.bottom.a) * tint.a >= 1;
}

void UiMesh::Use(const std::shared_ptr<Texture>& texture, bool blends) {
    if (!batches.empty()) {
        const Batch& last = batches.back();
        if (last.texture == texture && last.blends == blends && last.clip == clip) return;
        if (last.indexCount == 0) batches.pop_back();
    }
    batches.push_back({texture, blends, clip, indices.size()});
}

void UiMesh::UsePlain() {
    // Every page of the atlas is white at its origin, so shapes can go on in a batch of glyphs.
    const bool continues = !batches.empty() && batches.back().clip == clip && atlas->IsPage(batches.back().texture);
    if (!continues) Use(nullptr, true);
}

void UiMesh::UseForFilling(Rect area, Paint paint) {
    IsLarge(area) ? Use(nullptr, !IsOpaque(paint)) : UsePlain();
}

std::uint32_t UiMesh::AddVertex(Vec2 point, Color color, Vec2 uv) {
    const Color shown = color * tint;
    // Premultiplied: half-transparent white comes to 128 in all four channels, as the 0.5 added
    // below rounds to the nearest step.
    const Vec4 premultiplied = glm::clamp(Vec4(shown.r, shown.g, shown.b, 1), 0.0f, 1.0f) * Clamp01(shown.a);
    vertices.push_back({ToPixels(point), uv, premultiplied * 255.0f + 0.5f});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    for (const std::uint32_t index : {a, b, c}) indices.push_back(index);
    batches.back().indexCount += 3;
}

void UiMesh::AddQuad(Rect area, Paint paint, Rect uv) {
    const std::uint32_t first = AddVertex(area.min, paint.bottom, uv.min);
    AddVertex({area.max.x, area.min.y}, paint.bottom, {uv.max.x, uv.min.y});
    AddVertex(area.max, paint.top, uv.max);
    AddVertex({area.min.x, area.max.y}, paint.top, {uv.min.x, uv.max.y});
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

/// Runs up the right side and down the left.
UiMesh::Ring UiMesh::AddRing(const Shape& shape, float outset, float coverage) {
    // A ring pulled in past the middle collapses to a line or a point instead of turning inside
    // out.
    const Vec2 half = glm::max(shape.area.Size() / 2.0f + outset, 0.0f);
    const Vec2 radii = glm::clamp(shape.radii + outset, Vec2(0), half);
    const auto& texture = batches.back().texture;
    const bool mapsTexture = texture && !atlas->IsPage(texture);
    const Vec2 turn{std::cos(quarterTurn / shape.segments), std::sin(quarterTurn / shape.segments)};

    const auto first = static_cast<std::uint32_t>(vertices.size());
    Vec2 direction{0, -1};
    for (const Vec2& corner : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
        const Vec2 centre = shape.area.Centre() + corner * (half - radii);
        // Both ends of each quarter are kept even when the radius is 0, so 9 segments give 40
        // points in a ring of any size.
        for (int i = 0; i <= shape.segments; ++i) {
            if (i > 0) direction = direction * turn.x + Vec2(-direction.y, direction.x) * turn.y;
            const Vec2 point = centre + direction * radii;
            const Color color = Shade(shape.paint, shape.area, point.y);
            AddVertex(point, color.WithAlpha(color.a * coverage),
                      mapsTexture ? (point - shape.area.min) / shape.area.Size() : Vec2());
        }
    }
    return {first, static_cast<std::uint32_t>(vertices.size()) - first};
}

/// The band in which the shape fades out. Gives its inner ring.
UiMesh::Ring UiMesh::AddEdge(const Shape& shape, float blur) {
    const float width = std::max(blur, 1 / pixelScale);
    // One band for about 4 pixels: a fade of 12 pixels gets 3, a sharp edge 1.
    const int bands = std::clamp(RoundToInt(width * pixelScale / 4), 1, 6);

    // A shape thinner than a pixel grows fainter instead of thinner.
    const Vec2 filled = glm::min(shape.area.Size() * pixelScale, 1.0f);
    Ring ring = AddRing(shape, width / 2, 0);
    for (int band = 1; band <= bands; ++band) {
        const float depth = static_cast<float>(band) / bands;
        const Ring next =
            AddRing(shape, width * (0.5f - depth), glm::smoothstep(0.0f, 1.0f, depth) * filled.x * filled.y);
        Stitch(std::exchange(ring, next), next);
    }
    return ring;
}

void UiMesh::AddFilled(const Shape& shape, float blur) {
    if (IsEmpty(shape.area) || !Shows(shape.area.Inset(-blur))) return;
    if (shape.paint.top.a <= 0 && shape.paint.bottom.a <= 0) return;

    // For a large shape the edge leaves the glyph batch as well, so a see-through filling goes on
    // in the same batch.
    if (IsLarge(shape.area)) Use(nullptr, true);
    UsePlain();
    const Ring inside = AddEdge(shape, blur);
    UseForFilling(shape.area, shape.paint);
    Fill(inside);
}

void UiMesh::Stitch(Ring a, Ring b) {
    // The rings must have equal counts. Starting previous at the last vertex closes the band.
    for (std::uint32_t i = 0, previous = a.count - 1; i < a.count; previous = i++) {
        AddTriangle(a.first + previous, a.first + i, b.first + i);
        AddTriangle(b.first + i, b.first + previous, a.first + previous);
    }
}

/// In level strips, which keep a gradient true.
void UiMesh::Fill(Ring ring) {
    // The ring runs up one side and down the other, so vertices equally far from its two ends lie
    // level. A ring of 40 points makes 19 strips, or 38 triangles.
    for (std::uint32_t right = ring.first, left = ring.first + ring.count - 1; right + 1 < left; ++right, --left) {
        AddTriangle(left, right, right + 1);
        AddTriangle(right + 1, left - 1, left);
    }
}

}  // namespace gabblo
