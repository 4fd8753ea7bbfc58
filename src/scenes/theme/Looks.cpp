/*
 * Makes the theme's sprites and text styles. Simple boxes are described to Sprites::Box, while the
 * chunky shapes and the signs keep a function that draws them into whatever area they are given.
 * Those functions run later, so they capture their settings by value. Shapes are painted from back
 * to front, and y points up.
 */
#include "scenes/theme/Looks.h"

#include <array>
#include <numbers>
#include <vector>

namespace gabblo::Looks {
namespace {

constexpr float outline = 5;

// Draws in a square whose coordinates run from -1 to 1.
Sprite Sign(std::function<void(UiMesh&, Vec2 centre, float unit)> draw) {
    // One unit is half the height, so an area 60 high gives a unit of 30. keepsAspect goes with
    // this, because the width isn't looked at.
    const auto fitted = [draw](UiMesh& mesh, Rect area) { draw(mesh, area.Centre(), area.Height() / 2); };
    return std::make_shared<SpriteData>(SpriteData{.draw = fitted, .keepsAspect = true});
}

Sprite Strokes(std::vector<std::array<Vec2, 2>> strokes) {
    return Sign([strokes](UiMesh& mesh, Vec2 centre, float unit) {
        // All strokes are drawn in ink before any in white, so no ink crosses the white where
        // strokes meet. The rim is (0.62 - 0.38) / 2 = 0.12 units on each side.
        for (const auto& [width, color] : {std::pair(0.62f, Palette::ink), std::pair(0.38f, Palette::white)}) {
            for (const auto& [from, to] : strokes)
                mesh.Line(centre + from * unit, centre + to * unit, width * unit, color);
        }
    });
}

// Goes anticlockwise from the top in steps of 36 degrees. Even points are tips at the full radius,
// odd ones the notches at 0.52 of it.
std::array<Vec2, 10> StarOutline(Vec2 centre, float radius) {
    std::array<Vec2, 10> points;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        points[i] = centre + Vec2(-std::sin(angle), std::cos(angle)) * radius * (i % 2 == 0 ? 1.0f : 0.52f);
    }
    return points;
}

void DrawChunky(UiMesh& mesh, Rect area, Tone tone, float radius, float lip) {
    // Caps the radius at half the shorter side, which is how Looks::round gives pills and circles:
    // at 104 by 108, 1000 becomes 52.
    radius = std::min(radius, std::min(area.Width(), area.Height()) / 2);
    const Rect body = area.Inset(outline);
    // The face starts higher than the body by the lip, so the dark body shows as a strip below it.
    // Subtracting the outline from the radius keeps the corners parallel.
    const Rect face{body.min + Vec2(0, lip), body.max};
    mesh.RoundedRect(area, radius, Palette::ink);
    mesh.RoundedRect(body, radius - outline, tone.dark);
    mesh.RoundedRect(face, radius - outline, {tone.light, tone.base});

    // The gloss covers the upper half of the face. Its side margin grows with the radius but is at
    // least 8: a radius of 32 gives 9.6.
    const float side = std::max(8.0f, radius * 0.3f);
    const Rect gloss{{face.min.x + side, face.Centre().y}, face.max - Vec2(side, 5)};
    mesh.RoundedRect(gloss, radius - side, {Palette::white.WithAlpha(0.42f), Palette::white.WithAlpha(0.04f)});
}

}  // namespace

Sprite Chunky(Tone tone, float radius) {
    return Sprites::Drawn([=](UiMesh& mesh, Rect area) {
        mesh.RoundedRect(area.Moved({0, -7}), radius, Palette::ink.WithAlpha(0.28f), 10);
        // Low shapes get a thinner lip, 8 at a height of 64; the full 12 is reached from 96 up.
        DrawChunky(mesh, area, tone, radius, std::min(depth, area.Height() / 8));
    });
}

Sprite Pressed(Tone tone, float radius) {
    return Sprites::Drawn([=](UiMesh& mesh, Rect area) {
        constexpr float lip = 4;
        // Only the top edge comes down, by 12 - 4 = 8, and the bottom edge stays put. At a height
        // of 140 the face moves from 17..135 to 9..127, the same size but lower. Button's
        // DownPixel matches this.
        area.max.y -= depth - lip;
        DrawChunky(mesh, area, {tone.base, tone.base, tone.dark}, radius, lip);
    });
}

Sprite Panel() {
    return Sprites::Box({.fill = {Palette::white, Palette::paper},
                         .radius = 56,
                         .outline = 7,
                         .outlineColor = Palette::ink,
                         .depth = 16,
                         .depthColor = Color::Hex(0xDCC8EE),
                         .shadow = 28,
                         .shadowColor = Palette::ink.WithAlpha(0.45f)});
}

// The parameter isn't named outline, as that would hide the constant that sets the width.
Sprite Card(Color outlineColor) {
    return Sprites::Box({.fill = Palette::white,
                         .radius = 28,
                         .outline = outline,
                         .outlineColor = outlineColor,
                         .depth = 8,
                         .depthColor = Palette::well});
}

Sprite Well(float radius) {
    return Sprites::Box({.fill = {Color::Hex(0xE2D3F2), Palette::well}, .radius = radius});
}

Sprite Plate(float radius) {
    return Sprites::Box({.fill = Palette::ink.WithAlpha(0.8f),
                         .radius = radius,
                         .outline = 3,
                         .outlineColor = Palette::purple.light.WithAlpha(0.7f)});
}

Sprite Flat(Paint paint, float radius) {
    return Sprites::Box({.fill = paint, .radius = radius});
}

Sprite Cross() {
    return Strokes({{{{-0.55f, -0.55f}, {0.55f, 0.55f}}}, {{{-0.55f, 0.55f}, {0.55f, -0.55f}}}});
}

// The ends plus half the ink width stay inside the square: 0.65 + 0.31 = 0.96.
Sprite Tick() {
    return Strokes({{{{-0.65f, 0}, {-0.2f, -0.5f}}}, {{{-0.2f, -0.5f}, {0.65f, 0.5f}}}});
}

// The direction multiplies x, so -1 mirrors the arrow. Other values would also stretch it, and 0
// would flatten it to a vertical line.
Sprite Arrow(float direction) {
    const Vec2 tip(0.35f * direction, 0);
    return Strokes({{{{-0.25f * direction, 0.62f}, tip}}, {{{-0.25f * direction, -0.62f}, tip}}});
}

Sprite Star(Tone tone) {
    return Sign([tone](UiMesh& mesh, Vec2 centre, float unit) {
        // A star reaches 0.88 above its centre but only about 0.71 below it, so it is lowered to
        // look centred.
        centre.y -= 0.08f * unit;
        const auto points = StarOutline(centre, 0.88f * unit);
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The lines straddle the edge and the polygon then covers their inner half, leaving a
            // rim of 0.1 units. The modulo joins the last point to the first.
            mesh.Line(points[i], points[(i + 1) % points.size()], 0.2f * unit, Palette::ink);
        }
        mesh.Polygon(points, {tone.light, tone.base});
    });
}

Sprite Coin() {
    return Sign([](UiMesh& mesh, Vec2 centre, float unit) {
        // Sizes are diameters in units, so 2 fills the area. The inner disc runs from dark to
        // base, which makes it look sunken.
        const auto disc = [&](float size, Paint paint) {
            mesh.Ellipse(Rect::Centred(centre, Vec2(size * unit)), paint);
        };
        const Tone gold = Palette::yellow;
        disc(2, Palette::ink);
        disc(1.76f, {gold.light, gold.base});
        disc(1.3f, {gold.dark, gold.base});
        mesh.Polygon(StarOutline(centre, 0.52f * unit), {Palette::white, gold.light});
    });
}

TextStyle Heading(float size, Align align) {
    return {.size = size,
            .color = Palette::white,
            .outline = std::max(3.0f, size * 0.09f),
            .outlineColor = Palette::ink,
            .shadow = size * 0.06f,
            .align = align};
}

TextStyle Body(float size, Align align) {
    // Labels that must stay on one line have to turn wrap off themselves.
    return {.size = size, .color = Palette::ink, .align = align, .wrap = true};
}

}  // namespace gabblo::Looks
