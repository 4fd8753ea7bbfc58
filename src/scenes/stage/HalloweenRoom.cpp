/*
 * Dresses the stage as a graveyard by night. BuildHalloweenRoom lays the shared boards, strings up
 * the fairy lights, adds the ghosts and bats that move, and puts the scenery that stands still
 * into one unlit mesh. The audience looks towards +z, so the scenery is layered by z, from the
 * lanterns back to the sky at skyZ. Pumpkin shells, trees and gravestones get their shading from
 * Moonlight, baked into their colours. One table of lanterns places both the pumpkins and the
 * light they throw on the floor, so the two stay together.
 */
#include "engine/ui/UiMesh.h"
#include "scenes/stage/Boards.h"
#include "scenes/stage/Props.h"
#include "scenes/stage/Rooms.h"
#include "scenes/theme/Palette.h"

namespace gabblo {
namespace {

using namespace Props;
using Kind = Material::Kind;

constexpr float skyZ = Plan::backdrop + 1.4f;
constexpr float skyHalfWidth = 12;
constexpr Vec3 moon{0, 1.45f, skyZ - 0.1f};
constexpr Color candlelight = Color::Hex(0xFFA62E);
constexpr Color silhouette = Color::Hex(0x27134F);
constexpr Color windowLight = Color::Hex(0xFFE066);

// `at` is a spot on the floor, `size` scales a pumpkin of radius 1 and `turn` is in degrees about
// y. In the table below `turn` has the sign of at.x, so the two sides turn opposite ways.
struct Lantern {
    Vec3 at;
    float size;
    float turn;
};
constexpr Lantern lanterns[] = {{{4.3f, 0, 1.2f}, 0.52f, 22},   {{3.35f, 0, -0.1f}, 0.28f, 12},
                                {{-4.3f, 0, 1.1f}, 0.48f, -22}, {{-3.3f, 0, -0.2f}, 0.27f, -25},
                                {{3.05f, 0, -1.7f}, 0.24f, 20}, {{-3.05f, 0, -1.7f}, 0.27f, -15}};

// The light comes from above, from -x and from the audience's side. The smoothstep starts at -0.3,
// so a face edge-on to the light already gets about 13% of the way from shadow to full light, and
// the shading turns softly.
Vec3 Moonlight(Vec3, Vec3 normal) {
    const float key = glm::smoothstep(-0.3f, 1.0f, glm::dot(normal, glm::normalize(Vec3(-0.35f, 0.7f, -0.6f))));
    return Mix(Vec3(0.45f, 0.34f, 0.6f), Vec3(1.08f, 1.04f, 1.04f), key);
}

void Sky(MeshBuilder& mesh) {
    mesh.Paint([](Vec3 at) {
        const Color night = Mix(Color::Hex(0x4A24A0), Color::Hex(0x1B0E4A), InverseLerp(1.8f, 5, at.y));
        const Color dusk = Mix(Color::Hex(0xF0609A), night, glm::smoothstep(-0.4f, 2.6f, at.y + 0.1f * std::abs(at.x)));
        // The moon's glow: within 0.6 of its centre just a quarter of the dusk shows through the
        // lilac, and from 3.2 outwards there is dusk alone.
        return Mix(Color::Hex(0xC79BFF), dusk, 0.25f + 0.75f * glm::smoothstep(0.6f, 3.2f, glm::distance(at, moon)));
    });
    // The rows crowd towards the bottom, where the dusk changes fastest: the first is 0.44 high
    // and the last 1.16.
    mesh.Surface(28, 10,
                 [](float u, float v) { return Vec3(skyHalfWidth * (2 * u - 1), 8 * v * (0.5f + 0.5f * v), skyZ); });
}

void MoonAndStars(MeshBuilder& mesh) {
    // A crater's z is its radius, not a depth. Its distance from the centre plus that radius must
    // stay below the moon's 1.2, or it would stick out over the edge.
    for (const Vec3& crater : {Vec3(-0.5f, 0.5f, 0.2f), Vec3(0.55f, 0.3f, 0.27f), Vec3(0.1f, 0.85f, 0.11f),
                               Vec3(-0.7f, -0.2f, 0.13f), Vec3(0.2f, -0.45f, 0.17f)}) {
        mesh.Paint(Color::Hex(0xF7DE9C))
            .Cutout({moon + Vec3(crater.x, crater.y, -0.02f), Vec3(crater.z)}, Outlines::Circle(16));
    }
    mesh.Paint([](Vec3 at) { return Mix(Color::Hex(0xFFE9A3), Color::Hex(0xFFFBE3), 0.5f + 0.4f * (at.y - at.x)); });
    mesh.Cutout({moon, Vec3(1.2f)}, Outlines::Circle(48));

    mesh.Paint(Color::Hex(0xFFF2C4));
    for (int i = 0; i < 70; ++i) {
        // Stepping by fixed fractions scatters the stars evenly and gives the same sky on each
        // build. Their z lies between the sky's and the moon's, so the moon covers those behind
        // it.
        const Vec3 at{18 * glm::fract(i * 0.7549f) - 9, 1.9f + 3.4f * glm::fract(i * 0.5698f), skyZ - 0.05f};
        mesh.Cutout({at, Vec3(i % 5 ? 0.04f : 0.09f)}, Outlines::Star(4, 0.35f));
    }
}

void Hills(MeshBuilder& mesh, Paint paint, float z, float base, float phase) {
    // There are just two rows of points. The foot is at base - 1.2 and the crest at least at base
    // + 0.14, so this test gives the crest the top colour and the foot the bottom one.
    mesh.Paint([&](Vec3 at) { return at.y > base ? paint.top : paint.bottom; });
    mesh.Surface(60, 1, [&](float u, float v) {
        const float x = skyHalfWidth * (2 * u - 1);
        const float top =
            base + 0.3f + 0.16f * Wave(x * 0.19f + phase) + 0.6f * glm::smoothstep(1.0f, 6.0f, std::abs(x));
        return Vec3(x, Mix(base - 1.2f, top, v), z);
    });
}

void HauntedHouse(MeshBuilder& mesh) {
    const auto tower = [&](Vec2 foot, Vec2 size, float lean) {
        mesh.Within({Vec3(foot, 0), Vec3(1), {0, 0, lean}}, [&] {
            mesh.Paint(windowLight)
                .Cutout({{0, size.y * 0.7f, -0.03f}, {0.08f, 0.12f, 1}},
                        {{-1, -1}, {1, -1}, {1, 0.5f}, {0, 1.2f}, {-1, 0.5f}});
            mesh.Paint(Color::Hex(0x2C1560))
                .Cutout({{0, size.y / 2, 0}, {size / 2.0f, 1}}, {{-0.85f, -1}, {0.85f, -1}, {1, 1}, {-1, 1}});
            // The eaves stick out by 0.2 of the tower's width on each side, and the roof's lower
            // edge overlaps the wall by 0.03, which leaves no gap.
            mesh.Cutout({{0, size.y + 0.15f, 0}, {size.x * 0.7f, 0.6f, 1}},
                        {{-1, -0.3f}, {1, -0.3f}, {0.35f, 0.25f}, {0.1f, 1}, {-0.35f, 0.2f}});
        });
    };
    tower({0, 0}, {0.6f, 1.35f}, -3);
    tower({-0.52f, 0}, {0.55f, 0.8f}, 6);
    tower({0.52f, 0}, {0.42f, 1.0f}, -9);
}

void DeadTree(MeshBuilder& mesh) {
    mesh.Paint(Color::Hex(0x45256B));
    mesh.Tube({{{0.1f, -1, 0}, 0.55f},
               {{0, 0.6f, 0}, 0.3f},
               {{0.18f, 1.8f, 0}, 0.25f},
               {{-0.15f, 2.9f, 0}, 0.17f},
               {{0.1f, 4, 0}, 0.1f},
               {{-0.2f, 4.9f, 0}, 0.02f}});
    mesh.Tube({{{0.1f, 2, 0}, 0.16f},
               {{-0.7f, 2.8f, 0}, 0.11f},
               {{-1.5f, 2.95f, 0}, 0.075f},
               {{-2.1f, 3.35f, 0}, 0.045f},
               {{-2.5f, 3.25f, 0}, 0.015f}},
              6);
    mesh.Tube({{{-0.9f, 2.85f, 0}, 0.07f}, {{-1.05f, 3.4f, 0}, 0.045f}, {{-1.45f, 3.75f, 0}, 0.012f}}, 5);
    mesh.Tube({{{0.1f, 1.5f, 0}, 0.15f}, {{0.9f, 2.1f, 0}, 0.1f}, {{1.2f, 2.9f, 0}, 0.06f}, {{1.8f, 3.3f, 0}, 0.015f}},
              6);
    mesh.Tube({{{0, 1.2f, 0}, 0.1f}, {{-0.55f, 1.6f, 0}, 0.06f}, {{-0.75f, 2, 0}, 0.012f}}, 5);
}

void Fence(MeshBuilder& mesh) {
    mesh.Paint(silhouette);
    for (int i = -22; i <= 22; ++i) {
        const float height = 0.3f + 0.035f * Wave(i * 0.37f);
        // `height` is half a post's nominal height. The outline reaches down to -1.6, so a post of
        // 0.3 runs from -0.18 to 0.63, and its foot stays in the ground when it leans.
        mesh.Cutout({{i * 0.3f, height, Plan::backdrop}, {0.075f, height, 1}, {0, 0, 5 * Wave(i * 0.29f)}},
                    {{-0.8f, -1.6f}, {0.8f, -1.6f}, {1, 0.7f}, {0, 1.1f}, {-1, 0.7f}});
    }
    for (const float y : {0.14f, 0.38f}) mesh.Box({{0, y, Plan::backdrop + 0.03f}, {6.7f, 0.03f, 0.01f}});
}

void Gravestone(MeshBuilder& mesh, const Placement& placement) {
    mesh.Within(placement, [&] {
        mesh.Paint(Color::Hex(0xA39BD6)).Ball({{0, 0.25f, 0}, {0.34f, 0.62f, 0.1f}}, 16, 0.45f);
        mesh.Paint(Color::Hex(0x5F5399))
            .Box({{0, 0.5f, -0.1f}, {0.03f, 0.18f, 0.01f}})
            .Box({{0, 0.56f, -0.1f}, {0.13f, 0.03f, 0.012f}});
    });
}

void JackOLantern(MeshBuilder& mesh, const Lantern& lantern) {
    // The shell's dimpled base ends about 0.12 above its origin, so sinking it by 0.14 of its size
    // seats it on the floor. The face stays outside Baked: moonlight would shade it, and it has to
    // look lit from within.
    mesh.Within({lantern.at - Vec3(0, 0.14f * lantern.size, 0), Vec3(lantern.size), {6, lantern.turn, 0}}, [&] {
        PumpkinFace(mesh.Paint(Color::Hex(0xFFF3A0)));
        mesh.Baked(Moonlight, [&] {
            PumpkinShell(mesh.Paint(Color::Hex(0xFF7D1A)));
            PumpkinStalk(mesh.Paint(Palette::green.base));
        });
    });
}

// Bulbs and glows both come through here, so they share places and colours. Light 8 of the 17 has
// share 0.5: with the cord below it hangs at x = 0, y = 3.02 - 0.16 - 0.07 = 2.79, in pink.
void ForEachFairyLight(const std::function<void(Vec3, Color)>& visit, Vec3 from, Vec3 to, float sag) {
    constexpr Color colors[] = {candlelight, Palette::green.light, Palette::pink.light};
    for (int i = 0; i < 17; ++i) visit(AlongCord(from, to, sag, (i + 0.5f) / 17) - Vec3(0, 0.07f, 0), colors[i % 3]);
}

void BuildFairyLights(Object& room) {
    static constexpr Vec3 from{-4.1f, 3.02f, 2.95f};
    static constexpr Vec3 to{4.1f, 3.02f, 2.95f};
    static constexpr float sag = 0.16f;
    Add(room, "FairyLights", Kind::Unlit, [](MeshBuilder& mesh) {
        Cord(mesh.Paint(silhouette), from, to, sag);
        ForEachFairyLight(
            [&](Vec3 at, Color color) {
                mesh.Paint(Mix(color, Palette::white, 0.3f)).Cutout({at, {0.055f, 0.075f, 1}}, Outlines::Circle(10));
            },
            from, to, sag);
    });
    Add(room, "Glow", Kind::Additive, [](MeshBuilder& mesh) {
        ForEachFairyLight(
            [&](Vec3 at, Color color) {
                Halo(mesh, {at - Vec3(0, 0, 0.02f), Vec3(0.22f)}, color.WithAlpha(0.55f));
            },
            from, to, sag);
        for (const Lantern& lantern : lanterns) {
            // Turned by 90 degrees about x, this halo lies flat as a pool of light. The 0.015
            // keeps it clear of the floor, and the shift in z brings it out in front of the
            // pumpkin.
            Halo(mesh, {lantern.at + Vec3(0, 0.015f, -0.3f * lantern.size), Vec3(2 * lantern.size), {90, 0, 0}},
                 candlelight.WithAlpha(0.6f));
        }
    });
}

void Ghost(MeshBuilder& mesh) {
    mesh.Paint([](Vec3 at) { return Mix(Color::Hex(0xB9A6FF), Palette::white, InverseLerp(-0.5f, 0.1f, at.y)); });
    // From v = 0.4 up this is a dome, and below that a skirt. They meet at y = 0 with radius 0.28;
    // the skirt then flares to 0.34 at a hem with six waves, for which the 24 columns give four
    // points each.
    mesh.Surface(24, 7, [](float u, float v) {
        const Vec2 dome = Around(InverseLerp(0.4f, 1, v) / 4);
        const float skirt = InverseLerp(0.4f, 0, v);
        const Vec2 around = Around(u) * (0.28f * dome.x + 0.06f * skirt * skirt);
        return Vec3(around.x, 0.28f * dome.y - skirt * (0.4f + 0.05f * Wave(6 * u)), around.y);
    });
    mesh.Mirrored([&] {
        mesh.Paint(Palette::white).Tube({{{0.22f, -0.14f, 0}, 0.07f}, {{0.42f, -0.02f, -0.05f}, 0.045f}}, 6);
        mesh.Paint(Palette::ink).Ball({{0.1f, 0.05f, -0.25f}, {0.04f, 0.058f, 0.025f}}, 8);
    });
    mesh.Ball({{0, -0.08f, -0.275f}, {0.04f, 0.048f, 0.02f}}, 8);
}

void Bat(MeshBuilder& mesh) {
    mesh.Paint(silhouette)
        .Cutout({.scale = {0.07f, 0.1f, 1}},
                {{0, -1.2f}, {1, -0.3f}, {0.9f, 1.4f}, {0.3f, 0.8f}, {-0.3f, 0.8f}, {-0.9f, 1.4f}, {-1, -0.3f}});
    // The wing's root is at x = -1 of its outline, which lands at about x = 0.04, inside the
    // body's half width of 0.07, so no gap opens between them.
    mesh.Mirrored([&] { mesh.Cutout({{0.2f, 0.06f, 0}, Vec3(0.17f), {0, 0, 18}}, BatWing()); });
}

void BuildHaunts(Object& room) {
    for (const float side : {-1.0f, 1.0f}) {
        Object& ghost = Add(room, "Ghost", Kind::Lit, Ghost, {4.55f * side, 2.05f + 0.1f * side, 2.2f});
        Animate(ghost, 4.4f + side * 0.6f, [=](float t, JointPose& pose) {
            pose.offset = {0.1f * Wave(t), 0.1f * Wave(2 * t), 0};
            pose.euler = {0, 22 * side + 10 * Wave(t), 8 * Wave(t + 0.25f)};
        });
    }
    for (const int bat : {0, 1, 2}) {
        Animate(Add(room, "Bat", Kind::Unlit, Bat, {0, 2.45f, skyZ - 0.3f}), 22, [=](float t, JointPose& pose) {
            // The bats follow one path at uneven distances: their shifts are -0.03, 0.05 and 0.23
            // of a lap. Each wave below runs a whole number of times per lap, which lets the loop
            // close without a jump.
            const float lap = t + 0.05f * bat * bat + 0.03f * bat - 0.03f;
            pose.offset = {3.4f * Wave(lap), 0.3f * Wave(3 * lap + 0.4f * bat), 0};
            pose.euler.z = 14 * Wave(3 * lap);
            // 66 flaps in 22 seconds make three a second. Width and height change in opposite
            // directions, so the wings seem to beat although the mesh is rigid.
            pose.scale = Vec3(1 - 0.15f * bat) * Vec3(0.85f + 0.15f * Wave(66 * lap), 1 - 0.25f * Wave(66 * lap), 1);
        });
    }
}

}  // namespace

void BuildHalloweenRoom(Object& room) {
    BuildBoards(room, {.plank = Color::Hex(0x6B48B8),
                       .spotlit = Color::Hex(0xC3A2F5),
                       .shade = Color::Hex(0x2F1A63),
                       .skirt = Color::Hex(0x45256B),
                       .trim = Color::Hex(0xFF8A24),
                       .rug = Color::Hex(0xFF7D1A),
                       .emblem = Color::Hex(0x5E2FBD),
                       .bulb = Palette::green.light,
                       .crowd = Color::Hex(0x35206E)});
    BuildFairyLights(room);
    BuildHaunts(room);
    Add(room, "Set", Kind::Unlit, [](MeshBuilder& mesh) {
        for (const Lantern& lantern : lanterns) JackOLantern(mesh, lantern);
        mesh.Baked(Moonlight, [&] {
            mesh.Mirrored([&] { mesh.Within({{5.5f, 0, 3}}, [&] { DeadTree(mesh); }); });
            Gravestone(mesh, {{-3.9f, 0, 2.8f}, Vec3(1.1f), {0, -15, 6}});
            Gravestone(mesh, {{3.75f, 0, 2.9f}, Vec3(1), {0, 15, -7}});
            Gravestone(mesh, {{4.95f, 0, 1.9f}, Vec3(0.85f), {0, 25, 8}});
        });
        Fence(mesh);
        Hills(mesh, {Color::Hex(0x452391), Color::Hex(0x1B0E3D)}, Plan::backdrop + 0.3f, -0.1f, 0.6f);
        Hills(mesh, Color::Hex(0x6A35AD), skyZ - 0.5f, 0.15f, 0.1f);
        // The house stands just behind the far hill, whose crest is at about 0.69 for x = 3.9.
        // Change the hill's base or phase, and this 0.7 has to follow.
        mesh.Within({{3.9f, 0.7f, skyZ - 0.4f}}, [&] { HauntedHouse(mesh); });
        MoonAndStars(mesh);
        Sky(mesh);
    });
}

}  // namespace gabblo
