/*
 * Generates the stage floor, its front edge, the rug, the footlights, the audience and the
 * microphone as meshes. The floor and crowd are unlit, so their light is painted into the colours.
 * Edge and FrontAt describe the same half ellipse, one by the share of the way along it and the
 * other by x, and planks, apron, lamps and seats all take their position from it. BuildBoards uses
 * separate objects where the material or the movement differs.
 */
#include "scenes/stage/Boards.h"

#include "engine/ui/UiMesh.h"
#include "scenes/stage/Props.h"
#include "scenes/theme/Palette.h"

namespace gabblo {
namespace {

using namespace Props;
using Kind = Material::Kind;

constexpr float halfWidth = 5.7f;
constexpr float apronDepth = 4.0f;  // from the middle of the stage's front curve
constexpr float apronCentre = 1.05f;
constexpr int planks = 22;
constexpr int footlights = 27;

/// From the left end of the front edge to the right.
Vec3 Edge(float share) {
    // The shares 0 to 1 cover half a turn: 0 is x = -5.7, 0.5 is the front middle at z = -2.95,
    // and 1 is x = 5.7.
    const Vec2 around = Around(0.5f + share / 2);
    return {around.x * halfWidth, 0, apronCentre + around.y * apronDepth};
}

float FrontAt(float x) {
    // Gives -2.95 at x = 0 and 1.05 at either end. The clamp keeps the root from a negative number
    // when x lies beyond the half width, even by a rounding error.
    return apronCentre - apronDepth * std::sqrt(Clamp01(1 - x * x / (halfWidth * halfWidth)));
}

float Pool(Vec3 at, Vec3 centre, Vec2 radii) {
    // Full strength within a quarter of the radii, none at or beyond them, and half at 0.625.
    // Height is ignored.
    return 1 - glm::smoothstep(0.25f, 1.0f, glm::length(Vec2(at.x - centre.x, at.z - centre.z) / radii));
}

void Planks(MeshBuilder& mesh, const BoardColors& colors) {
    for (int i = 0; i < planks; ++i) {
        // Odd planks are darker and vary more. With Wave between -1 and 1, they get 0.9 to 0.97
        // and even ones about 0.95 to 0.98.
        const float grain = 0.965f + 0.035f * Wave(i * 0.382f) * (i % 2 ? 1 : 0.4f) - 0.03f * (i % 2);
        mesh.Paint([&](Vec3 at) {
            const float light = 0.06f + 0.62f * Pool(at, {0, 0, 0.2f}, {6.4f, 4.8f}) +
                                0.36f * Pool(at, Plan::speakingSpot, {3.2f, 2.8f});
            // Both branches give the plain plank colour at 0.5, so they meet without a seam. At
            // the speaking spot the light is about 0.06 + 0.54 + 0.36 = 0.96, which is 92 percent
            // of the way to spotlit.
            const Color lit = light < 0.5f ? Mix(colors.shade, colors.plank, 2 * light)
                                           : Mix(colors.plank, colors.spotlit, 2 * light - 1);
            // Red takes only half of the darkening, so darker planks look warmer.
            return lit * Color{Mix(grain, 1, 0.5f), grain, grain};
        });
        mesh.Surface(1, 9, [&](float u, float v) {
            const float x = halfWidth * (2 * (i + u) / planks - 1);
            // The front follows the curve, and the back runs 0.3 past the backdrop so that no gap
            // shows there.
            return Vec3(x, 0, Mix(FrontAt(x), Plan::backdrop + 0.3f, v));
        });
    }
}

void Apron(MeshBuilder& mesh, const BoardColors& colors) {
    const auto band = [&](Paint paint, Vec2 lower, Vec2 upper) {  // each edge is (outwards, up)
        mesh.Paint([&](Vec3 at) { return Mix(paint.bottom, paint.top, InverseLerp(lower.y, upper.y, at.y)); });
        mesh.Surface(48, 1, [&](float u, float v) {
            const Vec2 offset = Mix(lower, upper, v);
            const Vec2 out = Around(0.5f + u / 2) * offset.x;
            return Edge(u) + Vec3(out.x, offset.y, out.y);
        });
    };
    const Color dim{0.72f, 0.58f, 0.55f};
    // The trim reaches 0.14 inwards and lies just above the floor, covering the plank ends. The
    // skirt below is set back by 0.04, so the trim overhangs it.
    band({colors.trim, colors.trim * Color{1, 0.9f, 0.8f}}, {0.06f, 0.02f}, {-0.14f, 0.03f});
    band(colors.trim * dim, {0.06f, -0.05f}, {0.06f, 0.02f});
    band({colors.skirt, colors.skirt * Color{0.35f, 0.3f, 0.5f}}, {0.02f, -0.6f}, {0.02f, -0.05f});
}

void Rug(MeshBuilder& mesh, const BoardColors& colors) {
    // Inside, positions count from the rug's centre, which the radial paint relies on. The small
    // lift, and another for the emblem, keep the flat layers from flickering through each other.
    mesh.Within({Plan::speakingSpot + Vec3(0, 0.006f, 0)}, [&] {
        mesh.Paint(colors.rug * Color{0.6f, 0.5f, 0.65f}).Lathe({}, {{0.93f, -0.004f}, {0.88f, 0}}, 40);
        mesh.Paint(Palette::paper).Lathe({}, {{0.88f, 0}, {0.8f, 0}}, 40);
        mesh.Paint(
            [&](Vec3 at) { return Mix(Mix(colors.rug, Palette::white, 0.3f), colors.rug, glm::length(at) / 0.8f); });
        mesh.Lathe({}, {{0.8f, 0}, {0, 0}}, 40);
        mesh.Paint(colors.emblem).Cutout({{0, 0.004f, 0}, Vec3(0.72f), {90, 0, 0}}, Outlines::Star(5, 0.5f));
    });
}

Placement Footlight(int index, float size) {
    // The half step centres each lamp in its share of the edge and puts lamp 13 of 0 to 26 exactly
    // in the front middle.
    return {Edge((index + 0.5f) / footlights) + Vec3(0, 0.07f, 0), Vec3(size)};
}

/// Seen from behind, against the light of the stage. Each takes every other seat.
void Crowd(MeshBuilder& mesh, const BoardColors& colors, int firstSeat) {
    enum { Cat, Fan, Bear };
    const Color glowSticks[] = {Palette::blue.light, Palette::pink.light, Palette::green.light, Palette::yellow.light};
    const auto backlight = [](Vec3, Vec3 normal) {
        // Surfaces facing up or towards the stage are brightest: about 2.05 straight up, against
        // 0.7 on the side turned to the viewer.
        return Vec3(0.7f + 1.5f * std::pow(Clamp01(0.45f + 0.5f * normal.y + 0.4f * normal.z), 2.0f));
    };
    for (int seat = firstSeat; seat < 12; seat += 2) {
        const int row = seat % 6;
        // Adding seat / 6 shifts the order on the right, so that the sides do not mirror each
        // other: seat 0 is a Cat, seat 6 a Fan.
        const int kind = (seat + seat / 6) % 3;
        const float side = seat < 6 ? -1 : 1;
        // The first seat is 1.95 from the middle, which leaves the view of the speaking spot open.
        const float x = 1.95f + 0.62f * row;
        mesh.Within(
            {{x * side, 0.12f + 0.05f * Wave(seat * 0.3f), FrontAt(x) - 0.62f - 0.05f * row}, {side, 1, 1}}, [&] {
                mesh.Paint(colors.crowd).Baked(backlight, [&] {
                    mesh.Ball({.scale = {0.21f, 0.2f, 0.2f}});
                    mesh.Ball({{0, -0.45f, 0}, {0.23f, 0.36f, 0.18f}}, 10);
                    if (kind == Bear) mesh.Mirrored([&] { mesh.Ball({{0.15f, 0.17f, 0}, Vec3(0.085f)}, 8); });
                    if (kind == Cat)
                        mesh.Mirrored([&] {
                            mesh.Tube({{{0.12f, 0.14f, 0}, 0.085f}, {{0.18f, 0.31f, 0}, 0.015f}}, 6);
                        });
                    if (kind == Fan) mesh.Tube({{{0.2f, -0.3f, 0}, 0.06f}, {{0.33f, 0.14f, 0}, 0.055f}}, 6);
                });
                if (kind == Fan)
                    mesh.Paint(glowSticks[seat / 3]).Tube({{{0.33f, 0.2f, 0}, 0.026f}, {{0.27f, 0.48f, 0}, 0.026f}}, 6);
            });
    }
}

void Microphone(MeshBuilder& mesh) {
    const Color chrome = Color::Hex(0xD5D9EE);
    mesh.Paint(Color::Hex(0x3A2C66)).Lathe({}, {{0.17f, 0}, {0.17f, 0.025f}, {0.1f, 0.06f}, {0, 0.08f}});
    mesh.Tube({{{0, 0.4f, 0}, 0.028f}, {{0, 0.45f, 0}, 0.028f}});
    mesh.Paint(chrome).Tube({{{}, 0.019f}, {{0, 0.78f, 0}, 0.015f}});
    // The head is modelled upright and tilted as a whole about the top of the stand.
    mesh.Within({{0, 0.8f, 0}, Vec3(1), {22, 0, 32}}, [&] {
        mesh.Paint(Palette::red.base).Tube({{{0, -0.1f, 0}, 0.026f}, {{0, 0.12f, 0}, 0.044f}}, 10);
        mesh.Paint(chrome).Ball({{0, 0.2f, 0}, Vec3(0.088f)});
        mesh.Paint(Palette::yellow.base).Ring({{0, 0.18f, 0}, Vec3(0.083f)}, 0.16f, 14);
    });
}

}  // namespace

void BuildBoards(Object& room, const BoardColors& colors) {
    // The halves hold alternate seats and move with different phases, so neighbours do not bob
    // together.
    for (const int half : {0, 1}) {
        Object& crowd = Add(room, "Crowd", Kind::Unlit, [=](MeshBuilder& mesh) { Crowd(mesh, colors, half); });
        Animate(crowd, 2.2f, [half](float t, JointPose& pose) {
            pose.offset = {0.025f * Wave(t + 0.3f * half), 0.03f * Wave(2 * t + 0.5f * half), 0};
        });
    }
    Add(room, "Boards", Kind::Unlit, [=](MeshBuilder& mesh) {
        for (int i = 0; i < footlights; ++i)
            mesh.Paint(Mix(colors.bulb, Palette::white, 0.7f)).Ball(Footlight(i, 0.055f), 8);
        Rug(mesh, colors);
        Apron(mesh, colors);
        Planks(mesh, colors);
    });
    Add(room, "Footlights", Kind::Additive, [=](MeshBuilder& mesh) {
        // Moves the halos up and towards the audience, in front of the bulbs they surround.
        mesh.Within({{0, 0.04f, -0.12f}}, [&] {
            for (int i = 0; i < footlights; ++i) Halo(mesh, Footlight(i, 0.16f), colors.bulb.WithAlpha(0.6f));
        });
    });
}

void BuildMicrophone(Object& parent) {
    Object& stand = Add(parent, "Microphone", Kind::Lit, Microphone, Plan::speakingSpot + Vec3(0.55f, 0, -0.6f));
    Add(stand, "Shadow", Kind::Translucent, [](MeshBuilder& mesh) {
        // Laid flat at 0.016, above the rug's highest layer at 0.01. As a child of the stand it
        // moves with it.
        Halo(mesh, {{0.03f, 0.016f, 0}, Vec3(0.32f), {90, 0, 0}}, Palette::ink.WithAlpha(0.7f));
    });
}

}  // namespace gabblo
