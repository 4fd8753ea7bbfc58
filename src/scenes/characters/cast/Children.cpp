/*
 * Models the two children as sets of mesh-building functions, colours and face measurements,
 * packed into a Figure. Boy() and Girl() hand over their head, torso, ear and tail functions,
 * which add shapes to whatever MeshBuilder they are later called with. Those functions name paints
 * such as Hair or Top instead of scheme colours, so the same shapes serve both the normal and the
 * halloween scheme. A paint stays in force until the next Paint call, so the order of statements
 * decides which colour a shape gets.
 */
#include "scenes/characters/Sculpt.h"
#include "scenes/characters/cast/Cast.h"

namespace gabblo::Cast {
namespace {

using namespace Paints;
using namespace Sculpt;

void Nose(MeshBuilder& mesh, const Face& face) {
    mesh.Paint(Skin, Color::Hex(0xFFE2DA)).Ball(face.At({0, -0.095f}, {0.04f, 0.03f, 0.035f}), 8);
}

void BoyHead(MeshBuilder& mesh, const Face& face) {
    Nose(mesh, face);
    // The ears use fixed coordinates, while the nose and scalp take theirs from the face, so a new
    // head shape means moving the ears by hand.
    mesh.Paint(Skin).Mirrored([&] { mesh.Ball({{0.48f, -0.09f, 0.07f}, {0.07f, 0.09f, 0.05f}}, 10); });
    // The lambda gives 54 for angles up to 35 either side of zero, 88 at 80 and 122 from 125
    // onwards, easing between them so that the hairline has no step.
    Scalp(mesh.Paint(Hair), face.head, 0.03f,
          [](float angle) { return 54 + 68 * glm::smoothstep(35.0f, 125.0f, std::abs(angle)); });
    for (const float x : {-0.16f, 0.0f, 0.16f}) {
        mesh.Tube({{{x, 0.31f, 0.28f}, 0.08f}, {{x - 0.03f, 0.26f, 0.36f}, 0.065f}, {{x - 0.09f, 0.2f, 0.39f}, 0.015f}},
                  7);
    }
    // The turn applies to the whole block, so the cap, brim, button and star keep their fit.
    // Change the tilt here, not shape by shape.
    mesh.Within({.euler = {-10, 22, 0}}, [&] {
        mesh.Paint(Hat).Lathe({{0, 0.24f, 0}, {0.475f, 0.36f, 0.445f}},
                              {{0.9f, 0}, {1, 0.06f}, {0.96f, 0.35f}, {0.8f, 0.68f}, {0.48f, 0.91f}, {0, 1}}, 24);
        mesh.Ball({{0, 0.27f, 0.47f}, {0.34f, 0.04f, 0.27f}, {6, 0, 0}}, 18, 0.15f);
        mesh.Paint(HatTrim).Ball({{0, 0.605f, 0}, {0.055f, 0.035f, 0.055f}}, 8);
        Star(mesh, {{0, 0.43f, 0.395f}, {0.11f, 0.11f, 0.035f}, {-32, 0, 0}});
    });
    Horns(mesh, {0.24f, 0.34f, 0.12f});
}

void BoyTorso(MeshBuilder& mesh) {
    Trunk(mesh, Top, Bottom);
    mesh.Paint(Top).Ring({{0, 0.49f, -0.04f}, Vec3(0.22f), {14, 0, 0}}, 0.36f, 14);
    Star(mesh.Paint(Trim), {{0, 0.26f, 0.245f}, {0.11f, 0.11f, 0.03f}, {-8, 0, 0}});
    BatWings(mesh);
}

void DevilTail(MeshBuilder& mesh) {
    mesh.Paint(CostumeTrim).Tube({{{}, 0.03f}, {{0.2f, -0.08f, -0.15f}, 0.025f}, {{0.42f, 0.05f, -0.15f}, 0.02f}}, 6);
    mesh.Cushion({{0.44f, 0.08f, -0.15f}, {0.09f, 0.09f, 0.03f}, {0, 0, -35}}, Outlines::Circle(3));
}

void GirlHead(MeshBuilder& mesh, const Face& face) {
    Nose(mesh, face);
    Scalp(mesh.Paint(Hair), face.head, 0.05f, [](float angle) {
        // The parting is off centre, at angle 10. There the first smoothstep is already at 12/54
        // of its range, because its lower edge is -12, so the curve meets the parting at a slope
        // and leaves a sharp notch: about 45.8 at angle 10, about 52.9 at angle 0, and 130 at the
        // back.
        const float parting = std::abs(angle - 10);
        return 42 + 30 * glm::smoothstep(-12.0f, 42.0f, parting) + 58 * glm::smoothstep(48.0f, 115.0f, std::abs(angle));
    });
    Bow(mesh.Paint(Hat), {{-0.2f, 0.46f, 0.17f}, Vec3(0.23f), {-15, 0, 22}});
    WitchHat(mesh, {{0.02f, 0.31f, -0.03f}, Vec3(1), {-14, 0, -7}});
}

// Coordinates start from the ear joint that Girl() sets, so the hair band sits close to the origin
// and the tail hangs from there.
void Pigtail(MeshBuilder& mesh) {
    mesh.Paint(Accent).Ball({{0.03f, 0.01f, 0}, Vec3(0.085f)}, 8);
    mesh.Paint(Hair).Tube({{{0.1f, 0.02f, 0}, 0.08f},
                           {{0.2f, -0.1f, 0}, 0.145f},
                           {{0.19f, -0.33f, 0}, 0.115f},
                           {{0.26f, -0.5f, 0}, 0.02f}},
                          10);
}

void GirlTorso(MeshBuilder& mesh) {
    Trunk(mesh, Top, Top, 0.88f);
    // Returns a surface function that keeps its own copies of the arguments. Going round, u makes
    // a full turn with eight ripples; as eight is a whole number, the ends at u = 0 and u = 1
    // meet. The ripples are 0.02 deep at rise 0 and fade to nothing at rise 1, where the radius is
    // 0.245.
    const auto skirt = [](float from, float to, float swell) {
        return [=](float u, float v) {
            const float rise = Mix(from, to, v);
            const float angle = glm::radians(360 * u);
            const float radius =
                Mix(0.41f, 0.245f, rise * rise * 0.4f + rise * 0.6f) + swell + 0.02f * (1 - rise) * std::cos(8 * angle);
            return Vec3(std::cos(angle) * radius, Mix(-0.07f, 0.22f, rise), std::sin(angle) * radius * 0.88f);
        };
    };
    mesh.Paint(Bottom).Surface(32, 3, skirt(0.15f, 1, 0));
    // The hem band ends at rise 0.15, exactly where the skirt above begins. Change both numbers
    // together, or a gap or overlap appears.
    mesh.Paint(Trim).Surface(32, 1, skirt(-0.05f, 0.15f, 0));
    Collar(mesh);
    Star(mesh.Paint(Accent), {{0, 0.32f, 0.205f}, {0.075f, 0.075f, 0.03f}, {-12, 0, 0}});
}

}  // namespace

Figure Boy() {
    // Only the normal scheme sets hat colours and only the halloween one sets costume colours; the
    // others keep their defaults. C++ requires these initialisers to follow the order in which
    // Figure declares its members.
    return {.key = "Boy",
            .normal = {.skin = 0xFFCBA0,
                       .hair = 0x6E3A1E,
                       .top = 0xFFC526,
                       .trim = 0xFFFFFF,
                       .bottom = 0x2F72E8,
                       .shoes = 0xF5424E,
                       .iris = 0x3FA9F5,
                       .hat = 0xF5424E,
                       .hatTrim = 0xFFD83D},
            .halloween = {.skin = 0xFFC0A6,
                          .hair = 0x33224F,
                          .top = 0xE8303F,
                          .trim = 0xFFD23F,
                          .bottom = 0x3B2560,
                          .shoes = 0x3B2560,
                          .iris = 0xFFA426,
                          .costume = 0x8C2BC9,
                          .costumeTrim = 0xFF3B3B},
            .face = {.brows = Hair},
            .head = BoyHead,
            .torso = BoyTorso,
            .arm = Arm(Top, Trim, Skin),
            .leg = ShodLeg(Bottom, Skin),
            .tail = DevilTail};
}

Figure Girl() {
    return {.key = "Girl",
            .normal = {.skin = 0xFFD4B4,
                       .hair = 0xFF62AE,
                       .top = 0x2FD3C8,
                       .trim = 0xFFFFFF,
                       .bottom = 0x1FB4D6,
                       .shoes = 0xFF62AE,
                       .accent = 0xFFD83D,
                       .iris = 0xA060F5,
                       .hat = 0xFFD83D},
            .halloween = {.skin = 0xFFDCC4,
                          .hair = 0xFF7F24,
                          .top = 0x7A3FE0,
                          .trim = 0xA6F04B,
                          .bottom = 0x5429A8,
                          .shoes = 0x3B2560,
                          .accent = 0xA6F04B,
                          .iris = 0x47D45C,
                          .costume = 0x5E2FBD,
                          .costumeTrim = 0xFFD23F},
            .tempo = 1.09f,
            .face = {.eyeAt = {0.19f, -0.04f},
                     .eyeSize = {0.082f, 0.104f},
                     .lashes = true,
                     .mouthHeight = -0.2f,
                     .mouthWidth = 0.07f},
            .earJoint = {0.45f, 0.2f, -0.06f},
            .head = GirlHead,
            .ear = Pigtail,
            .torso = GirlTorso,
            .arm = Arm(Top, Trim, Skin),
            .leg = ShodLeg(Trim, Trim)};
}

}  // namespace gabblo::Cast
