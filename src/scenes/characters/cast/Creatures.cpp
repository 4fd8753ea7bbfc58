/*
 * Models the robot, the dinosaur and the alien, pairing functions that build their body parts with
 * two colour schemes and the measurements of a face. Each public function only fills in a Figure;
 * the builders it names run later, on the MeshBuilder they are given. Head builders also receive
 * the face, so the measurements set in the Figure decide where the muzzle and surface details go.
 * As a chosen paint carries over to the shapes after it, moving a statement can recolour its
 * neighbours.
 */
#include "scenes/characters/Sculpt.h"
#include "scenes/characters/cast/Cast.h"

namespace gabblo::Cast {
namespace {

using namespace Paints;
using namespace Sculpt;

void RobotHead(MeshBuilder& mesh, const Face& face) {
    // Needs a face with a muzzle, which Robot() provides. Here the muzzle is the screen: its front
    // is at z 0.29 + 0.11 = 0.40, just ahead of the head's 0.37.
    const Shell& screen = *face.muzzle;
    mesh.Paint(Bottom).Ball({screen.centre, screen.radii}, 24, screen.squareness);
    mesh.Mirrored([&] {
        // Profile points are radius, then height along the axis. The turn of -90 lays that axis
        // along x, so the disc grows outwards from 0.47 to 0.585.
        mesh.Paint(Trim).Lathe({{0.47f, 0, 0}, Vec3(1), {0, 0, -90}},
                               {{0.15f, 0}, {0.15f, 0.08f}, {0.1f, 0.115f}, {0, 0.115f}}, 12);
        // A bolt: a thin shaft, a step out to radius 0.09, then a flat cap, with six sides for a
        // hexagonal head. It starts at 0.56, inside the disc, and ends at 0.56 + 0.14 = 0.70.
        mesh.Paint(CostumeTrim)
            .Lathe({{0.56f, 0, 0}, Vec3(1), {0, 0, -90}},
                   {{0.04f, 0}, {0.04f, 0.08f}, {0.09f, 0.08f}, {0.09f, 0.14f}, {0, 0.14f}}, 6);
        Patch(mesh.Paint(Accent), face, {0.27f, -0.12f}, {0.042f, 0.024f}, 0, 0.012f);
    });
    mesh.Paint(HatTrim).Tube({{{0, 0.36f, 0}, 0.035f}, {{0, 0.56f, 0}, 0.016f}}, 6);
    mesh.Paint(Hat).Ball({{0, 0.6f, 0}, Vec3(0.078f)}, 10);
    // A flat-top wig with a ragged fringe.
    Scalp(mesh.Paint(Costume), face.head, 0.05f,
          [](float angle) { return 43 + 9 * std::cos(glm::radians(angle * 18)); });
}

void RobotTorso(MeshBuilder& mesh) {
    mesh.Paint(Top).Ball({{0, 0.22f, 0}, {0.28f, 0.28f, 0.23f}}, 16, 0.55f);
    mesh.Paint(Trim).Ring({{0, 0.5f, 0}, Vec3(0.13f)}, 0.35f, 10);
    mesh.Paint(Bottom).Ball({{0, 0.23f, 0.2f}, {0.18f, 0.13f, 0.045f}}, 12, 0.6f);
    // The four bars stand at x -0.1, -0.033, 0.034 and 0.101, near enough centred. Their z of
    // 0.245 is the front of the panel behind them, 0.2 + 0.045, so if the panel moves they must
    // move with it.
    float x = -0.1f;
    for (const float level : {0.03f, 0.075f, 0.045f, 0.06f}) {
        mesh.Paint(Lamp).Box({{x, 0.23f, 0.245f}, {0.02f, level, 0.006f}});
        x += 0.067f;
    }
}

void DinoHead(MeshBuilder& mesh, const Face& face) {
    mesh.Paint(Skin).Ball({face.muzzle->centre, face.muzzle->radii}, 22, face.muzzle->squareness);
    mesh.Mirrored([&] {
        Button(mesh.Paint(Hair), face.At({0.1f, -0.04f}, {0.024f, 0.028f, 0.015f}), 8);
        // An outline of three points is a triangle. It is placed just under the mouth line, which
        // Dino() sets at -0.18, so the two belong together.
        mesh.Paint(White).Cushion(face.At({0.14f, -0.205f}, {0.036f, 0.045f, 0.035f}, 180), Outlines::Circle(3));
    });
    for (const float angle : {24.0f, -14.0f, -52.0f, -90.0f}) {
        // Turning the frame about x swings one and the same spike over the head in steps of 38
        // degrees, from slightly forward at 24 to straight back at -90. The base, 0.38 from the
        // centre, lies inside the head, whose radii here are 0.43 and 0.41, so no gap shows.
        mesh.Within({.euler = {angle, 0, 0}}, [&] {
            mesh.Paint(Accent).Lathe({{0, 0.38f, 0}}, {{0.115f, 0}, {0.09f, 0.11f}, {0.035f, 0.21f}, {0, 0.225f}}, 8);
        });
    }
    Horns(mesh, {0.27f, 0.3f, 0.02f});
}

void DinoTorso(MeshBuilder& mesh) {
    // The trunk and the tummy take the same 1.15; keep them equal so that the belly goes on
    // fitting the body.
    Trunk(mesh, Skin, Skin, 1.15f);
    Tummy(mesh.Paint(Belly), 1.15f);
    BatWings(mesh);
}

void DinoTail(MeshBuilder& mesh) {
    mesh.Paint(Skin).Tube({{{0, 0.03f, 0.05f}, 0.19f},
                           {{0.12f, -0.1f, -0.24f}, 0.14f},
                           {{0.38f, -0.12f, -0.38f}, 0.085f},
                           {{0.6f, 0, -0.38f}, 0.025f}},
                          10);
    // The roots follow the tail's curve by hand and sit slightly under its skin. At the second
    // tail point the top is at -0.1 + 0.14 = 0.04, and the first spike starts at height 0.
    // Reshaping the tube means moving these too.
    for (const Vec3& root : {Vec3(0.12f, 0, -0.25f), Vec3(0.3f, -0.06f, -0.35f), Vec3(0.45f, -0.04f, -0.39f)}) {
        mesh.Paint(Accent).Lathe({root}, {{0.06f, 0}, {0.035f, 0.09f}, {0, 0.13f}}, 6);
    }
}

void AlienHead(MeshBuilder& mesh, const Face& face) {
    mesh.Mirrored([&] {
        // The pointed ears belong to the head itself, because the Figure's ear part is taken by
        // the feeler. A turn of -68 aims them outwards and a little up, with the tip near x 0.68,
        // and the z scale of 0.5 flattens them.
        mesh.Paint(Skin).Lathe({{0.42f, 0, 0}, {1, 1, 0.5f}, {0, 0, -68}}, {{0.13f, 0}, {0.1f, 0.14f}, {0, 0.28f}}, 10);
        Patch(mesh.Paint(Hair), face, {0.3f, 0.2f}, {0.04f, 0.04f});
        // No Paint call is needed, as Hair is still in force from the larger spot.
        Patch(mesh, face, {0.35f, 0.1f}, {0.024f, 0.024f});
    });
    PumpkinHat(mesh, {{0, 0.4f, 0.04f}, Vec3(0.17f), {-6, 0, 8}});
}

void AlienFeeler(MeshBuilder& mesh) {
    mesh.Paint(Skin).Tube({{{}, 0.04f}, {{0.04f, 0.16f, 0}, 0.024f}, {{0.14f, 0.28f, 0.02f}, 0.02f}}, 6);
    // The ball's centre is about 0.036 from the end of the tube, well within its radius of 0.072,
    // so it hides the open end.
    mesh.Paint(Lamp).Ball({{0.16f, 0.31f, 0.02f}, Vec3(0.072f)}, 10);
}

void AlienTorso(MeshBuilder& mesh) {
    Trunk(mesh, Top, Top, 0.95f);
    mesh.Paint(Trim).Ring({{0, 0.48f, 0}, Vec3(0.24f)}, 0.24f);
    mesh.Ring({{0, 0.1f, 0}, {0.27f, 0.27f, 0.235f}}, 0.12f);
    Star(mesh.Paint(Accent), {{0, 0.27f, 0.23f}, {0.095f, 0.095f, 0.03f}, {-10, 0, 0}});
    // Two upright tanks on the back. With centres at x 0.1 and -0.1 and a radius of 0.09, they
    // leave a gap of 0.02. The paint is chosen before mirroring, so both get it.
    mesh.Paint(Hat).Mirrored([&] { mesh.Tube({{{0.1f, 0.12f, -0.28f}, 0.09f}, {{0.1f, 0.34f, -0.27f}, 0.09f}}); });
}

}  // namespace

Figure Robot() {
    // Costume colours are set only for halloween and hat colours only for normal, yet RobotHead
    // builds the wig, bolts and aerial from the same code in either case.
    return {.key = "Robot",
            .normal = {.skin = 0xDCEBFA,
                       .top = 0x3E9BF5,
                       .trim = 0xFF8F2E,
                       .bottom = 0x1F2452,
                       .shoes = 0xFF8F2E,
                       .accent = 0xFF6FAE,
                       .iris = 0x5CF5FF,
                       .hat = 0xF5424E,
                       .hatTrim = 0x9BA8C9},
            .halloween = {.skin = 0x8FD65C,
                          .top = 0x6A45B8,
                          .trim = 0x9A94B5,
                          .bottom = 0x231A42,
                          .shoes = 0x4A3A78,
                          .accent = 0xFF7F24,
                          .iris = 0xFFD23F,
                          .costume = 0x35265C,
                          .costumeTrim = 0xD6D2E8},
            .tempo = 1.05f,
            .face = {.head = {.radii = {0.49f, 0.38f, 0.37f}, .squareness = 0.62f},
                     .muzzle = Shell{{0, -0.025f, 0.29f}, {0.395f, 0.27f, 0.11f}, 0.65f},
                     .eyes = Face::Eyes::Pixels,
                     .eyeAt = {0.17f, 0.035f},
                     .eyeSize = {0.058f, 0.088f},
                     .cheeks = false,
                     .mouthHeight = -0.145f},
            .head = RobotHead,
            .torso = RobotTorso,
            .arm = Arm(Skin, Bottom, Trim),
            .leg = ShodLeg(Skin, Bottom)};
}

Figure Dino() {
    // The muzzle reaches z 0.22 + 0.35 = 0.57, well beyond the head's 0.41, which makes it a
    // snout. DinoHead reads it without a check, so it has to stay set.
    return {.key = "Dino",
            .normal = {.skin = 0x2FC9D9, .belly = 0xFFF0B0, .hair = 0x14788F, .accent = 0xFF8F2E, .iris = 0xE8862E},
            .halloween = {.skin = 0xF04B4B,
                          .belly = 0xFFD37A,
                          .hair = 0x8A1C33,
                          .accent = 0x4A2A80,
                          .iris = 0xFFD52E,
                          .costume = 0x6A38C9,
                          .costumeTrim = 0xFFF0D1},
            .tempo = 0.78f,
            .face = {.head = {.radii = {0.45f, 0.43f, 0.41f}},
                     .muzzle = Shell{{0, -0.17f, 0.22f}, {0.39f, 0.22f, 0.35f}, 0.3f},
                     .eyeAt = {0.2f, 0.14f},
                     .eyeSize = {0.074f, 0.088f},
                     .mouthHeight = -0.18f,
                     .mouthWidth = 0.19f},
            .head = DinoHead,
            .torso = DinoTorso,
            .arm = BareArm(Skin, Skin),
            .leg = BareLeg(Skin, Skin),
            .tail = DinoTail};
}

Figure Alien() {
    // The single eye sits at x 0. The ear joint is high on the head, since it carries the feelers.
    return {.key = "Alien",
            .normal = {.skin = 0xB57BFF,
                       .hair = 0x8A4FE0,
                       .top = 0xF4F4FF,
                       .trim = 0xFF8F2E,
                       .shoes = 0xFF8F2E,
                       .accent = 0x22A2F7,
                       .iris = 0x7DF05C,
                       .hat = 0xF5424E},
            .halloween = {.skin = 0xB9F04B,
                          .hair = 0x6FBA2B,
                          .top = 0x4A2A80,
                          .trim = 0xFF7F24,
                          .shoes = 0xFF7F24,
                          .accent = 0xFFD23F,
                          .iris = 0xFF5FC8,
                          .costume = 0xFF8420,
                          .costumeTrim = 0x6FD83F},
            .tempo = 1.15f,
            .face = {.head = {.radii = {0.48f, 0.44f, 0.42f}, .squareness = 0.08f},
                     .eyes = Face::Eyes::Single,
                     .eyeAt = {0, 0.08f},
                     .eyeSize = {0.18f, 0.18f},
                     .mouthHeight = -0.215f,
                     .mouthWidth = 0.12f},
            .earJoint = {0.2f, 0.36f, 0},
            .head = AlienHead,
            .ear = AlienFeeler,
            .torso = AlienTorso,
            .arm = Arm(Top, Trim, Skin),
            .leg = ShodLeg(Top, Top)};
}

}  // namespace gabblo::Cast
