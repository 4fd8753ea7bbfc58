/*
 * Sculpts the body parts, face features and costume pieces that figures are put together from, by
 * adding surfaces to a `MeshBuilder`. Pieces drawn on the face take flat points and pass them
 * through `Above`, which sets them on its curve with a small lift, so that one layer can lie over
 * another. Limbs hang towards -y from a shoulder or hip at the origin, and come as recipes that
 * hold their paints by value. The current paint outlasts a call, so a piece that sets one also
 * changes it for whatever its caller sculpts next.
 */
#include "scenes/characters/Sculpt.h"

#include "scenes/stage/Props.h"

namespace gabblo::Sculpt {
namespace {

using namespace Paints;

constexpr float trunkDepth = 0.86f;  // of its width

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Lifts along the spot's own forward axis, not along z, so the gap to the skin stays the same
// where the face curves away.
Vec3 Above(const Face& face, Vec2 point, float lift) {
    const Placement spot = face.At(point);
    return spot.at + Euler(spot.euler) * worldForward * lift;
}

/// In units of the eye's size. Both eyes catch the light on the same side.
void Glints(MeshBuilder& mesh, float size, float depth) {
    Button(mesh.Paint(Sparkle), {{0.3f * size, 0.38f * size, depth}, Vec3(0.36f, 0.3f, 0.2f) * size}, 10);
    Button(mesh, {{-0.34f * size, -0.36f * size, depth}, Vec3(0.15f, 0.13f, 0.2f) * size}, 6);
}

// The layers shrink as they come forward, so each leaves a rim of the one behind. Their domes peak
// at 0.45, 0.65, 0.76 and 0.9, and the glints start at 0.88 to show on the pupil.
void GlossyEye(MeshBuilder& mesh) {
    Button(mesh.Paint(White), {{0, 0, -0.1f}, {1.2f, 1.13f, 0.55f}}, 16);
    Button(mesh.Paint(Ink), {{0, 0, 0.2f}, {1, 1, 0.45f}}, 16);
    Button(mesh.Paint(Iris), {{0, -0.2f, 0.46f}, {0.76f, 0.68f, 0.3f}});
    Button(mesh.Paint(Ink), {{0, 0.08f, 0.6f}, {0.62f, 0.62f, 0.3f}});
    Glints(mesh, 1, 0.88f);
}

void GooglyEye(MeshBuilder& mesh) {
    Button(mesh.Paint(White), {{0, 0, -0.1f}, {1, 1, 0.9f}}, 18);
    Button(mesh.Paint(Iris), {{0, 0, 0.56f}, {0.66f, 0.66f, 0.36f}}, 16);
    Button(mesh.Paint(Ink), {{0, 0, 0.78f}, {0.46f, 0.46f, 0.24f}}, 14);
    Glints(mesh, 0.62f, 0.98f);
}

void Eye(MeshBuilder& mesh, const Face& face, float side) {
    const Vec3 size(face.eyeSize, face.eyeSize.x * 0.5f);
    const Vec3 mirror(side, 1, 1);
    // A stalk gives the eye's place outright and turns it 8 degrees outwards; otherwise the face's
    // curve decides both place and tilt.
    const Placement place = face.eyeStalk ? Placement{*face.eyeStalk * mirror, size, {-8, 8 * side, 0}}
                                          : face.At(face.eyeAt * Vec2(mirror), size);
    mesh.Within(place, [&] {
        switch (face.eyes) {
            case Face::Eyes::Glossy: GlossyEye(mesh); break;
            case Face::Eyes::Pixels: mesh.Paint(Lamp).Ball({.scale = {1, 1, 0.5f}}, 12, 0.35f); break;
            default: GooglyEye(mesh);
        }
        if (!face.lashes) return;
        // Multiplying x by `side` makes the thin tip at 1.5 point away from the nose on both eyes.
        mesh.Paint(Ink).Tube({{{-0.7f * side, 0.8f, 0.3f}, 0.06f},
                              {{0.1f * side, 1.05f, 0.3f}, 0.15f},
                              {{0.95f * side, 0.68f, 0.3f}, 0.16f},
                              {{1.5f * side, 0.85f, 0.3f}, 0.05f}},
                             4);
    });
}

}  // namespace

void Button(MeshBuilder& mesh, const Placement& placement, int sides) {
    mesh.Within(placement, [&] { mesh.Lathe({.euler = {90, 0, 0}}, {{1, 0}, {0.72f, 0.7f}, {0, 1}}, sides); });
}

void Patch(MeshBuilder& mesh, const Face& face, Vec2 centre, Vec2 radii, float roll, float lift) {
    const Quat turn = Euler({0, 0, roll});
    // A wide patch needs more vertices to follow the curve, or its flat facets would cut into the
    // face.
    const bool large = radii.x > 0.1f;
    mesh.Surface(large ? 20 : 12, large ? 4 : 2, [&](float u, float v) {
        // `v` runs from the rim at 0 to the centre at 1. The roll turns the offset before it is
        // put on the face, so the patch spins about its own centre.
        const Vec2 offset = turn * Vec3(Heading(-360 * u) * radii * (1 - v), 0);
        return Above(face, centre + offset, lift);
    });
}

void Stroke(MeshBuilder& mesh, const Face& face, const std::vector<Vec2>& points, float radius) {
    std::vector<Knot> knots;
    knots.reserve(points.size());
    // Only the given points are set on the face, so a long stroke needs some in between. The
    // tube's middle is 0.006 above the skin: with a radius of 0.016 it stands 0.022 proud and the
    // rest is sunk.
    for (const Vec2& point : points) knots.push_back({Above(face, point, 0.006f), radius});
    mesh.Tube(knots, 5);
}

void Scalp(MeshBuilder& mesh, const Shell& head, float swell, const std::function<float(float)>& hem) {
    constexpr int rows = 8;
    const float exponent = MeshBuilder::BallExponent(head.squareness);
    mesh.Surface(36, rows, [&](float u, float v) {
        // The first row curls under, which gives the hem its thickness.
        const float curl = Clamp01(1 - v * rows);
        // The hem's angle is folded into -180 to 180, so 270 becomes -90. The factor is 1 for the
        // first two rows, which share the hem's angle, then falls to 0 at the crown. With a hem of
        // 60 degrees, the rows lie at 60 (63 with the curl), 60, 51.4 and so on.
        const float reach = hem(std::remainder(360 * u, 360.0f)) * std::min((1 - v) * rows / (rows - 1), 1.0f);
        const Vec2 around = Heading(90 + 360 * u);
        const Vec2 down = Heading(reach + 3 * curl);
        const Vec3 direction{around.x * down.y, down.x, around.y * down.y};
        // Bends the direction with the exponent for the head's squareness, so the cap fits a boxy
        // head as well. The sign is put back afterwards because `pow` has no result for a negative
        // base here.
        const Vec3 onBall = glm::sign(direction) * glm::pow(glm::abs(direction), Vec3(exponent));
        // The curled row ends 0.02 below the skin, which closes the gap under the hem.
        return head.centre + onBall * (head.radii + Mix(swell, -0.02f, curl));
    });
}

void Eyes(MeshBuilder& mesh, const Face& face) {
    // Sculpted once for each side instead of with `Mirrored`, which would flip the glints too. A
    // single eye uses side 1, so `eyeAt` places it unchanged.
    Eye(mesh, face, 1);
    if (face.eyes != Face::Eyes::Single) Eye(mesh, face, -1);
}

void Brows(MeshBuilder& mesh, const Face& face) {
    if (!face.brows) return;
    const Vec2 at = face.eyeAt + Vec2(0.01f, face.eyeSize.y + 0.06f);
    mesh.Paint(*face.brows).Mirrored([&] {
        Stroke(mesh, face, {at + Vec2(-0.055f, 0), at + Vec2(0, 0.014f), at + Vec2(0.06f, -0.008f)}, 0.016f);
    });
}

void Smile(MeshBuilder& mesh, const Face& face) {
    const float y = face.mouthHeight;
    const float x = face.mouthWidth;
    mesh.Paint(face.eyes == Face::Eyes::Pixels ? Lamp : Ink);
    if (face.catSmile) {
        mesh.Mirrored([&] {
            // The two halves meet at the raised middle point, so x must stay 0 there.
            Stroke(mesh, face, {{0, y + 0.04f}, {x * 0.3f, y}, {x * 0.7f, y}, {x, y + 0.035f}}, 0.012f);
        });
    } else {
        Stroke(mesh, face, {{-x, y + 0.04f}, {-x / 2, y}, {x / 2, y}, {x, y + 0.04f}}, 0.014f);
    }
}

void OpenMouth(MeshBuilder& mesh, const Face& face) {
    // Evens out the mouths: a `mouthWidth` of 0.23 opens to 0.193, narrower than its smile, but
    // 0.075 opens to 0.1, wider than its smile.
    const float width = face.mouthWidth * 0.6f + 0.055f;
    const float top = face.mouthHeight + 0.045f;
    // A band of the mouth, which is flat above and round below; `from` and `to` are shares of its height.
    const auto band = [&](int paint, float share, float from, float to, float lift) {
        mesh.Paint(paint).Surface(10, 3, [&](float u, float v) {
            const Vec2 rim = Heading(180 * u);
            // At `v` = 1 the edge is flat at `from`; at `v` = 0 it sags to `to` in the middle,
            // where `rim.y` is 1. The throat thus reaches 0.15 below `top`, and the white band
            // spans only 0.003 to 0.036.
            const float depth = 0.15f * Mix(Mix(from, to, rim.y), from, v);
            return Above(face, {rim.x * width * share, top - depth + 0.012f * rim.x * rim.x}, lift);
        });
    };
    if (face.eyes == Face::Eyes::Pixels) return band(Lamp, 1, 0, 0.8f, 0.014f);
    band(Throat, 1, 0, 1, 0.014f);
    band(White, 0.72f, 0.02f, 0.24f, 0.02f);
    // Its lower edge is at 0.108 + 0.034 = 0.142, just inside the throat's 0.15, and its greater
    // lift keeps it in front.
    Patch(mesh.Paint(Tongue), face, {0, top - 0.108f}, {width * 0.52f, 0.034f}, 0, 0.02f);
}

void Trunk(MeshBuilder& mesh, int upper, int lower, float girth) {
    const Placement size{.scale = {girth, 1, girth * trunkDepth}};
    std::vector<Vec2> profile{{0, -0.09f}, {0.16f, -0.07f}, {0.255f, 0}, {0.288f, 0.11f}};
    // With two paints the lower piece stops at 0.11, hidden behind the hem that starts at 0.07 and
    // is wider at 0.12. With one paint both lists join into a single smooth profile.
    if (upper != lower) {
        mesh.Paint(lower).Lathe(size, profile, 18);
        profile = {{0.275f, 0.07f}, {0.3f, 0.12f}};  // a hem that hangs over the waist
    }
    profile.insert(profile.end(), {{0.285f, 0.25f}, {0.245f, 0.4f}, {0.18f, 0.51f}, {0.08f, 0.58f}});
    mesh.Paint(upper).Lathe(size, profile, 18);
}

void Tummy(MeshBuilder& mesh, float girth) {
    mesh.Surface(18, 3, [&](float u, float v) {
        const Vec2 offset = Heading(-360 * u) * (1 - v);
        const float y = 0.22f + 0.19f * offset.y;
        // Follows the trunk's profile from slightly outside: at a height of 0.25 it gives 0.297
        // against the trunk's 0.285. A change to that profile needs a new curve here, and `girth`
        // must not be less than the trunk's.
        const float radius = 0.304f - 0.85f * (y - 0.16f) * (y - 0.16f);
        const Vec2 around = Heading(90 - 42 * offset.x) * radius * girth;
        return Vec3(around.x, y, around.y * trunkDepth);
    });
}

void Collar(MeshBuilder& mesh) {
    mesh.Ring({{0, 0.48f, 0.01f}, {0.2f, 0.2f, 0.19f}, {8, 0, 0}}, 0.28f, 14);
}

void Bow(MeshBuilder& mesh, const Placement& placement) {
    mesh.Within(placement, [&] {
        mesh.Ball({.scale = Vec3(0.32f)}, 8);
        mesh.Mirrored([&] {
            mesh.Lathe({.scale = {1, 1, 0.5f}, .euler = {0, 0, -90}},
                       {{0.12f, 0}, {0.5f, 0.65f}, {0.48f, 0.92f}, {0, 1.05f}}, 8);
        });
    });
}

void Star(MeshBuilder& mesh, const Placement& placement) {
    mesh.Cushion(placement, Outlines::Star(5, 0.52f));
}

Mesh::Recipe Arm(int sleeve, int cuff, int hand) {
    return [=](MeshBuilder& mesh) {
        mesh.Paint(sleeve).Tube({{{}, 0.085f}, {{0, -0.2f, 0}, 0.08f}}, 10);
        mesh.Paint(cuff).Ring({{0, -0.245f, 0}, Vec3(0.062f)}, 0.42f, 10);
        mesh.Paint(hand).Ball({{0, -0.33f, 0}, {0.08f, 0.088f, 0.085f}}, 10);
        // A thumb, in front and on the side towards the body. The arm is sculpted for +x, and
        // `Puppet` mirrors it for the other side.
        mesh.Ball({{-0.035f, -0.31f, 0.07f}, Vec3(0.037f)}, 6);
    };
}

Mesh::Recipe BareArm(int fur, int paw) {
    return [=](MeshBuilder& mesh) {
        mesh.Paint(fur).Tube({{{}, 0.08f}, {{0, -0.26f, 0}, 0.078f}}, 10);
        mesh.Paint(paw).Ball({{0, -0.31f, 0}, {0.09f, 0.098f, 0.09f}}, 10);
    };
}

Mesh::Recipe ShodLeg(int shorts, int shin) {
    return [=](MeshBuilder& mesh) {
        mesh.Paint(shorts).Lathe({}, {{0, -0.14f}, {0.108f, -0.13f}, {0.118f, -0.1f}, {0.115f, 0.06f}}, 10);
        mesh.Paint(shin).Lathe({}, {{0.066f, -0.26f}, {0.072f, -0.1f}}, 8);
        mesh.Paint(Shoes).Ball({{0, -0.275f, 0.04f}, {0.108f, 0.08f, 0.155f}}, 12, 0.15f);
        // The sole starts at -0.36, which is the floor for a hip at 0.36, so leg lengths depend on
        // `hipHeight` in Puppet.cpp.
        mesh.Paint(White).Lathe({{0, -0.36f, 0.04f}, {0.118f, 1, 0.168f}}, {{0.9f, 0}, {1, 0.025f}, {0.88f, 0.055f}},
                                12);
    };
}

Mesh::Recipe BareLeg(int fur, int foot) {
    return [=](MeshBuilder& mesh) {
        mesh.Paint(fur).Lathe({}, {{0.085f, -0.28f}, {0.1f, -0.15f}, {0.125f, 0.06f}}, 10);
        mesh.Paint(foot).Ball({{0, -0.29f, 0.05f}, {0.115f, 0.075f, 0.165f}}, 12, 0.15f);
    };
}

void WitchHat(MeshBuilder& mesh, const Placement& placement) {
    mesh.Within(placement, [&] {
        mesh.Paint(Costume).Lathe(
            {}, {{0.3f, 0}, {0.6f, -0.03f}, {0.62f, 0}, {0.36f, 0.05f}, {0.3f, 0.16f}, {0.2f, 0.3f}}, 22);
        // The bent tip starts at 0.22, inside the cone, and so covers the cone's open top at 0.3.
        mesh.Tube({{{0, 0.22f, 0}, 0.235f},
                   {{-0.05f, 0.42f, -0.02f}, 0.12f},
                   {{-0.2f, 0.5f, -0.03f}, 0.06f},
                   {{-0.33f, 0.42f, 0}, 0.02f}},
                  10);
        mesh.Paint(CostumeTrim).Lathe({}, {{0.38f, 0.04f}, {0.36f, 0.09f}, {0.305f, 0.17f}}, 22);
        Star(mesh, {{0, 0.14f, 0.35f}, {0.11f, 0.11f, 0.04f}, {-25, 0, 0}});
    });
}

void TopHat(MeshBuilder& mesh, const Placement& placement) {
    mesh.Within(placement, [&] {
        mesh.Paint(Costume).Lathe({}, {{0, 0},
                                       {0.33f, 0},
                                       {0.35f, 0.04f},
                                       {0.2f, 0.04f},
                                       {0.2f, 0.04f},
                                       {0.245f, 0.34f},
                                       {0.22f, 0.37f},
                                       {0, 0.37f}});
        mesh.Paint(CostumeTrim).Lathe({}, {{0.215f, 0.04f}, {0.228f, 0.14f}});
    });
}

void PumpkinHat(MeshBuilder& mesh, const Placement& placement) {
    mesh.Within(placement, [&] {
        Props::PumpkinShell(mesh.Paint(Costume));
        Props::PumpkinStalk(mesh.Paint(CostumeTrim));
        // The pumpkin's face is turned half round so that it looks the same way as the wearer.
        mesh.Within({.euler = {0, 180, 0}}, [&] { Props::PumpkinFace(mesh.Paint(CostumeTrim, Color::Hex(0x401028))); });
    });
}

void Horns(MeshBuilder& mesh, Vec3 root) {
    // `root` belongs on the +x side, since the other horn is its reflection.
    mesh.Paint(CostumeTrim).Mirrored([&] {
        mesh.Tube(
            {{root, 0.085f}, {root + Vec3(0.1f, 0.13f, 0.02f), 0.062f}, {root + Vec3(0.07f, 0.29f, 0.03f), 0.012f}});
    });
}

void Stitches(MeshBuilder& mesh, const Face& face, Vec2 from, Vec2 to) {
    Stroke(mesh.Paint(Costume), face, {from, Mix(from, to, 0.5f), to}, 0.011f);
    // The seam's direction turned by a quarter and cut to 0.03, half a stitch. From (0.02, 0.3) to
    // (0.28, 0.17) this is about (0.013, 0.027). The ends must differ, as a zero vector cannot be
    // normalized.
    const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * 0.03f;
    for (const float share : {0.2f, 0.5f, 0.8f}) {
        Stroke(mesh, face, {Mix(from, to, share) - across, Mix(from, to, share) + across}, 0.009f);
    }
}

void BatWings(MeshBuilder& mesh) {
    mesh.Paint(Costume).Mirrored([&] {
        mesh.Cushion({{0.45f, 0.42f, -0.24f}, {0.36f, 0.36f, 0.03f}, {0, 12, 10}}, Props::BatWing());
    });
}

void Cape(MeshBuilder& mesh) {
    const auto cloth = [](float u, float v) {
        // Sweeps 200 degrees round the back, through 270, where z is lowest, and leaves the front
        // open.
        const Vec2 around = Heading(Mix(170, 370, u));
        // Squaring `v` keeps the cape wide for longer: halfway up the radius is still 0.48. The
        // ripple, nearly five folds, fades out towards the neck.
        const float radius = Mix(0.56f, 0.24f, v * v) + 0.025f * (1 - v) * std::cos(u * 31);
        return Vec3(around.x * radius, Mix(-0.18f, 0.52f, v), around.y * radius * 0.85f - 0.03f);
    };
    mesh.Paint(Costume).Surface(20, 4, cloth);
    // Runs `u` backwards over the same cloth, which reverses the winding and so gives the lining,
    // facing the other way.
    mesh.Paint(CostumeTrim).Surface(20, 4, [&](float u, float v) { return cloth(1 - u, v); });
}

void Ribs(MeshBuilder& mesh, float girth) {
    // Widens the ribs as `Trunk` widens the body, leaving heights alone, so both need the same
    // girth.
    mesh.Within({.scale = {girth, 1, girth}}, [&] {
        mesh.Paint(CostumeTrim)
            .Tube({{{0, 0.1f, 0.26f}, 0.02f}, {{0, 0.25f, 0.26f}, 0.02f}, {{0, 0.4f, 0.22f}, 0.02f}}, 5);
        for (const Vec2& rib : {Vec2(0.16f, 0.262f), Vec2(0.25f, 0.256f), Vec2(0.34f, 0.236f)}) {
            // The ends drop by 0.02 and go back by 0.045, to bend round the chest.
            mesh.Tube({{{-0.16f, rib.x - 0.02f, rib.y - 0.045f}, 0.02f},
                       {{0, rib.x, rib.y}, 0.02f},
                       {{0.16f, rib.x - 0.02f, rib.y - 0.045f}, 0.02f}},
                      5);
        }
    });
}

}  // namespace gabblo::Sculpt
