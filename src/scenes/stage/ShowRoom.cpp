/*
 * Dresses the stage as a talent show. BuildShowRoom lays the shared boards, gathers the still
 * pieces in one unlit mesh and leaves whatever moves to BuildMovingPieces, where each piece with a
 * motion of its own is an object of its own. The arch ties the set together: OnArch gives its
 * curve to the bands, the bulbs and their glow, and the curtain repeats that curve for its hem.
 * Behind the arch come the curtain, the meter bars and the sunburst, in that order, and the last
 * two show through the opening.
 */
#include "scenes/stage/Boards.h"
#include "scenes/stage/Props.h"
#include "scenes/stage/Rooms.h"
#include "scenes/theme/Palette.h"

namespace gabblo {
namespace {

using namespace Props;
using Kind = Material::Kind;

constexpr Vec2 archRadii{4.25f, 2.95f};
constexpr float archZ = Plan::backdrop - 0.35f;
constexpr int archBulbs = 27;
constexpr Color warmLight = Color::Hex(0xFFD873);
constexpr Tone partyTones[] = {Palette::yellow, Palette::blue, Palette::pink, Palette::green, Palette::orange};

Vec3 HouseLight(Vec3, Vec3 normal) {
    const float key = glm::smoothstep(-0.4f, 1.0f, glm::dot(normal, glm::normalize(Vec3(-0.35f, 0.65f, -0.65f))));
    return Mix(Vec3(0.52f, 0.44f, 0.66f), Vec3(1.14f, 1.1f, 1.04f), key);
}

/// From the arch's left foot to its right one, `out` beyond its opening.
Vec3 OnArch(float share, float out) {
    // Share 0 is turn 0.5, the left foot; 0.5 is the top and 1 the right foot. The power of 0.8
    // makes the curve squarer than an ellipse: a quarter of the way along it is at (-3.22, 2.24),
    // not (-3.01, 2.09). It is taken of the absolute value because a negative base has no real
    // fractional power.
    const Vec2 around = Around(0.5f - share / 2);
    return {glm::sign(around) * glm::pow(glm::abs(around), Vec2(0.8f)) * (archRadii + out), archZ};
}

void Sunburst(MeshBuilder& mesh) {
    constexpr int rays = 28;
    constexpr float radius = 4.9f;
    for (int i = 0; i < rays; ++i) {
        const Color inner = Color::Hex(i % 2 ? 0x7FE6FF : 0x5CCBFF);
        const Color middle = Color::Hex(i % 2 ? 0x4E8DFA : 0x3E70EC);
        const Color outer = Color::Hex(i % 2 ? 0x4A35C4 : 0x3A25A8);
        mesh.Paint([&](Vec3 at) {
            // `out` is 0 at the centre, 1 halfway and 2 at the rim. The surface's two steps put
            // points at just these three places. The paint refers to this turn's colours, so the
            // ray has to be laid before the turn ends.
            const float out = 2 * glm::length(at) / radius;
            return out < 1 ? Mix(inner, middle, out) : Mix(middle, outer, out - 1);
        });
        mesh.Surface(1, 2, [&](float u, float v) { return Vec3(Around((i + u) / rays) * radius * (1 - v), 0); });
    }
}

/// A sound meter's bars; every third belongs to one group.
void MeterBars(MeshBuilder& mesh, int group) {
    for (int i = group; i < 25; i += 3) {
        const float x = (i - 12) * 0.335f;
        const float height = 0.3f + 0.045f * x * x + 0.12f * Wave(i * 0.27f);
        mesh.Paint(
            [](Vec3 at) { return Mix(Color::Hex(0x4527B0), Color::Hex(0xE569F0), Clamp01(at.y / 1.1f + 0.1f)); });
        // The foot starts 0.2 below the floor. The animation lifts a group by at most 0.15, so the
        // lower ends stay out of sight.
        mesh.Tube({{{x, -0.2f, 0}, 0.125f}, {{x, height, 0}, 0.125f}}, 8);
    }
}

void Arch(MeshBuilder& mesh) {
    const auto band = [&](Tone tone, float from, float to) {
        mesh.Paint(Mix(tone.base, tone.light, 0.3f)).Baked(HouseLight, [&] {
            // Half a wave across the band bulges it by 0.09 towards the audience and brings both
            // edges back to archZ. Neighbouring bands overlap by 0.02, which closes the seams.
            mesh.Surface(
                44, 3, [&](float u, float v) { return OnArch(u, Mix(from, to, v)) - Vec3(0, 0, 0.09f * Wave(v / 2)); });
        });
    };
    band(Palette::purple, -0.1f, 0.02f);
    band(Palette::yellow, 0, 0.36f);
    band(Palette::orange, 0.34f, 0.48f);
    for (int i = 0; i < archBulbs; ++i) {
        // 0.18 is the middle of the yellow band, where the bulge is deepest, and 0.14 clears that
        // bulge. BulbGlow uses the same share and the same 0.18; change them together.
        const Vec3 at = OnArch((i + 0.5f) / archBulbs, 0.18f) - Vec3(0, 0, 0.14f);
        mesh.Paint(Palette::yellow.dark).Cutout({at + Vec3(0, -0.012f, 0.02f), Vec3(0.105f)}, Outlines::Circle(10));
        mesh.Paint(Color::Hex(0xFFFBE0)).Cutout({at, Vec3(0.078f)}, Outlines::Circle(10));
    }
}

void BulbGlow(MeshBuilder& mesh, int first) {
    for (int i = first; i < archBulbs; i += 2) {
        Halo(mesh, {OnArch((i + 0.5f) / archBulbs, 0.18f) - Vec3(0, 0, 0.2f), Vec3(0.27f)}, warmLight.WithAlpha(0.75f));
    }
}

/// It hangs all round the arch, and not behind it, where it would only be painted over.
void Curtain(MeshBuilder& mesh) {
    constexpr float halfWidth = 11;
    constexpr int folds = 44;
    const auto fold = [](float x) { return Wave(x * folds / (2 * halfWidth) + 0.12f * Wave(x * 0.43f)); };
    mesh.Paint([&](Vec3 at) {
        const Color cloth = Mix(Color::Hex(0x8F1458), Color::Hex(0xF23F78), 0.5f + 0.5f * fold(at.x));
        const float light = 1 - glm::smoothstep(3.0f, 11.0f, glm::length(Vec2(at.x, 1.3f * (at.y - 1.8f))));
        return Mix(Color::Hex(0x2A0E4A), cloth, light * (0.3f + 0.7f * InverseLerp(-1, 1.6f, at.y)));
    });
    mesh.Surface(4 * folds, 4, [&](float u, float v) {
        const float x = halfWidth * (2 * u - 1);
        // This is OnArch's curve solved for y, 0.1 wider so that the hem hides behind the bands.
        // The exponents come from its 0.8: 2 / 0.8 = 2.5 and 0.8 / 2 = 0.4. At x = 3 the hem is at
        // about 2.49; beyond 4.35 the cloth hangs to -1.2, below the floor.
        const float across = std::pow(std::abs(x) / (archRadii.x + 0.1f), 2.5f);
        const float hem = across < 1 ? (archRadii.y + 0.1f) * std::pow(1 - across, 0.4f) : -1.2f;
        return Vec3(x, Mix(hem, 7.5f, v * (0.6f + 0.4f * v)), archZ + 0.1f);
    });
}

void Bunting(MeshBuilder& mesh) {
    constexpr int flags = 9;
    mesh.Mirrored([&] {
        // x and y are where a string starts, and z is how much it rises over its 4.6 of width. The
        // second and fourth strings start where the first and third end, so each pair reads as one
        // line.
        for (const Vec3& span :
             {Vec3(0, 4.65f, 0), Vec3(4.6f, 4.65f, 0), Vec3(2.6f, 3.85f, -0.75f), Vec3(7.2f, 3.1f, 0.75f)}) {
            const Vec3 from{span.x, span.y, archZ - 0.5f};
            const Vec3 to = from + Vec3(4.6f, span.z, 0);
            Cord(mesh.Paint(Palette::paper), from, to, 0.42f);
            for (int i = 0; i < flags; ++i) {
                const Tone tone = partyTones[i % std::size(partyTones)];
                const Vec3 left = AlongCord(from, to, 0.42f, (i + 0.1f) / flags);
                const Vec3 right = AlongCord(from, to, 0.42f, (i + 0.9f) / flags);
                mesh.Paint([&](Vec3 at) { return Mix(tone.light, tone.base, Clamp01(-at.y * 3)); });
                // The upper corners lie on the cord at 0.1 and 0.9 of the flag's share, so the
                // flag tilts with the sag. This holds while the sag here equals the one given to
                // Cord.
                mesh.Cutout({(left + right) / 2.0f}, {(left - right) / 2.0f, {-0.04f, -0.42f}, (right - left) / 2.0f});
            }
        }
    });
}

void Loudspeaker(MeshBuilder& mesh, Vec3 at, float size, Tone tone) {
    mesh.Within({at + Vec3(0, size, 0), Vec3(size), {0, 18, 0}}, [&] {
        mesh.Paint(Color::Hex(0x4B3596)).Ball({.scale = {1, 1, 0.75f}}, 16, 0.88f);
        // Turning by -90 degrees about x points the lathe's y axis at the audience, so heights in
        // the profiles below stand out from the cabinet's front at -0.75.
        mesh.Within({{0, 0, -0.76f}, Vec3(1), {-90, 0, 0}}, [&] {
            mesh.Paint(tone.base).Ring({.scale = Vec3(0.68f)}, 0.14f);
            mesh.Paint(Palette::ink).Lathe({}, {{0.64f, 0.08f}, {0.2f, 0.01f}});
            mesh.Paint(tone.light).Lathe({}, {{0.26f, 0}, {0.19f, 0.11f}, {0, 0.16f}}, 12);
        });
    });
}

void Balloons(MeshBuilder& mesh, int firstTone) {
    int tone = firstTone;
    for (const Vec3& at : {Vec3(-0.3f, 1.75f, 0), Vec3(0.3f, 1.62f, -0.1f), Vec3(0.04f, 2.15f, 0.15f)}) {
        mesh.Paint(Palette::paper).Tube({{{}, 0.007f}, {at, 0.007f}}, 3);
        // The tones wrap round: starting at 3, the balloons are green, orange and yellow.
        mesh.Paint(partyTones[tone++ % std::size(partyTones)].base);
        mesh.Lathe({at - Vec3(0, 0.38f, 0)},
                   {{0.04f, -0.04f},
                    {0.015f, 0},
                    {0.14f, 0.1f},
                    {0.25f, 0.26f},
                    {0.28f, 0.42f},
                    {0.23f, 0.57f},
                    {0.13f, 0.66f},
                    {0, 0.69f}},
                   14);
    }
}

void Beam(MeshBuilder& mesh, Color color) {
    constexpr float length = 6.5f;
    // The surface has three columns, and just the middle one gets any alpha, so the beam fades out
    // to both sides. Along it the alpha falls from 0.42 at the lamp to 0 at the far end.
    mesh.Paint([=](Vec3 at) { return color.WithAlpha(std::abs(at.x) < 0.01f ? 0.42f * (1 + at.y / length) : 0); });
    mesh.Surface(2, 4, [](float u, float v) { return Vec3((2 * u - 1) * Mix(1.0f, 0.12f, v), length * (v - 1), 0); });
}

void BuildMovingPieces(Object& room) {
    for (const int group : {0, 1, 2}) {
        Object& bars = Add(room, "Meter", Kind::Unlit, [=](MeshBuilder& mesh) { MeterBars(mesh, group); },
                           {0, 0, Plan::backdrop - 0.15f});
        Animate(bars, 2.2f, [=](float t, JointPose& pose) {
            pose.offset.y = 0.1f * Wave(2 * t + group / 3.0f) + 0.05f * Wave(3 * t + group * 0.6f);
        });
    }
    for (const int side : {0, 1}) {
        const float x = side ? 1 : -1;
        Object& glow = Add(room, "Bulbs", Kind::Additive, [=](MeshBuilder& mesh) { BulbGlow(mesh, side); });
        // A scale of 0 hides the glow. The two sets take turns, and as the threshold is -0.2
        // rather than 0, both are lit for a moment at each change: a set is on for about 56% of
        // the 1.1 seconds.
        Animate(glow, 1.1f, [=](float t, JointPose& pose) { pose.scale = Vec3(x * Wave(t) > -0.2f ? 1 : 0); });

        Object& balloons = Add(room, "Balloons", Kind::Lit, [=](MeshBuilder& mesh) { Balloons(mesh, 3 * side); },
                               {5.15f * x, 0, 2.2f});
        Animate(balloons, 5.5f, [=](float t, JointPose& pose) {
            pose.euler = {0, 12 * Wave(t), 2.5f * Wave(t + 0.3f * x)};
        });

        const Color color = side ? Palette::pink.light : warmLight;
        Object& beam =
            Add(room, "Beam", Kind::Additive, [=](MeshBuilder& mesh) { Beam(mesh, color); }, {4.2f * x, 5.2f, 2.4f});
        // The mesh hangs down from its origin, so it swings about the lamp. Its angle stays
        // between 16 and 38 degrees, leaning towards the middle of the stage.
        Animate(beam, 8, [=](float t, JointPose& pose) { pose.euler.z = -x * (27 + 11 * Wave(t + 0.1f * x)); });
    }
    // The disc's radius of 4.9 reaches past the arch's feet, which are about 4.34 from this
    // centre, so its rim stays behind the arch as it turns.
    Object& sunburst = Add(room, "Sunburst", Kind::Unlit, Sunburst, {0, 0.9f, Plan::backdrop});
    Animate(sunburst, 120, [](float t, JointPose& pose) { pose.euler.z = -360 * t; });
}

}  // namespace

void BuildShowRoom(Object& room) {
    BuildBoards(room, {.plank = Color::Hex(0xE88A5A),
                       .spotlit = Color::Hex(0xFFDC96),
                       .shade = Color::Hex(0x6E2468),
                       .skirt = Palette::purple.dark,
                       .trim = Color::Hex(0xFFD447),
                       .rug = Palette::pink.base,
                       .emblem = Palette::yellow.light,
                       .bulb = warmLight,
                       .crowd = Color::Hex(0x40278A)});
    Add(room, "Set", Kind::Unlit, [](MeshBuilder& mesh) {
        // Bunting and Curtain paint their own shading, and Arch bakes just its bands. Inside this
        // block the arch's bulbs would be shaded too.
        mesh.Baked(HouseLight, [&] {
            mesh.Mirrored([&] {
                Loudspeaker(mesh, {4.3f, 0, 1.7f}, 0.46f, Palette::pink);
                Loudspeaker(mesh, {4.32f, 0.92f, 1.72f}, 0.32f, Palette::blue);
            });
            mesh.Paint(Palette::yellow.light)
                .Cushion({OnArch(0.5f, 0.3f) - Vec3(0, 0, 0.35f), {0.5f, 0.5f, 0.16f}}, Outlines::Star(5, 0.52f));
        });
        Bunting(mesh);
        Arch(mesh);
        Curtain(mesh);
    });
    BuildMovingPieces(room);
}

}  // namespace gabblo
