/*
 * Describes five animals as figures, with their palettes, their proportions and the functions that
 * sculpt them. Everyday and costume pieces go into the same mesh and differ by paint: the normal
 * palettes here give no costume colours, and the Halloween ones give no hat colours. That is why
 * the frog's crown and top hat can both sit on its head. Heads are sculpted around the head's
 * middle, and ears, limbs and tails around their joints. Many numbers in the sculpting functions
 * fit the proportions in the figure below them, so change the two together.
 */
#include "scenes/characters/Sculpt.h"
#include "scenes/characters/cast/Cast.h"

namespace gabblo::Cast {
namespace {

using namespace Paints;
using namespace Sculpt;

// Reads `face.muzzle` without a check, so only a figure that sets one may use it. The cat and the
// bunny lay a flat patch under the mouth instead.
void Muzzle(MeshBuilder& mesh, const Face& face, int paint) {
    mesh.Paint(paint).Ball({face.muzzle->centre, face.muzzle->radii}, 18, face.muzzle->squareness);
}

void CatHead(MeshBuilder& mesh, const Face& face) {
    Patch(mesh.Paint(Belly), face, {0, -0.2f}, {0.22f, 0.135f});
    mesh.Paint(Tongue).Ball(face.At({0, -0.1f}, {0.045f, 0.032f, 0.035f}), 8);
    Stroke(mesh.Paint(Hair), face, {{0, 0.385f}, {0, 0.31f}, {0, 0.2f}}, 0.026f);
    mesh.Mirrored([&] {
        Stroke(mesh.Paint(Hair), face, {{0.11f, 0.375f}, {0.105f, 0.32f}, {0.1f, 0.25f}}, 0.022f);
        for (const float tilt : {0.04f, -0.05f}) {
            // Whiskers leave the head, so they are plain tubes in head space and not strokes on
            // the face. The tilt counts for more at the tip: 0.04 starts at -0.1 and ends at
            // -0.056, while -0.05 goes from -0.145 to -0.2, so the pair fans out.
            mesh.Paint(White).Tube(
                {{{0.38f, -0.12f + tilt / 2, 0.3f}, 0.011f}, {{0.65f, -0.12f + tilt * 1.6f, 0.3f}, 0.007f}}, 4);
        }
    });
    // Its height equals the head's vertical radius of 0.41, which rests the brim on the crown. A
    // scale of 0.5 makes that brim 0.31 wide from the middle.
    WitchHat(mesh, {{0, 0.41f, 0.04f}, Vec3(0.5f), {-8, 0, 6}});
}

void CatEar(MeshBuilder& mesh) {
    // The cone starts below the joint, so its open base stays sunk in the head when the ear moves.
    const std::vector<Vec2> cone{{0.18f, -0.08f}, {0.16f, 0.06f}, {0.09f, 0.21f}, {0.035f, 0.29f}, {0, 0.3f}};
    mesh.Paint(Skin).Lathe({.scale = {1, 1, 0.55f}, .euler = {0, 0, -24}}, cone, 12);
    // The inner ear is the same cone, smaller and flatter but 0.055 further forward, so it shows
    // only at the front. Both must lean by the same 24 degrees.
    mesh.Paint(Cheek).Lathe({{0.005f, 0.01f, 0.055f}, {0.62f, 0.74f, 0.3f}, {-6, 0, -24}}, cone, 10);
}

void CatTorso(MeshBuilder& mesh) {
    // Equal paints give a trunk in one piece, without a hem.
    Trunk(mesh, Skin, Skin);
    Tummy(mesh.Paint(Belly));
    Collar(mesh.Paint(Top));
    mesh.Paint(Accent).Ball({{0, 0.39f, 0.26f}, Vec3(0.065f)}, 10);
    BatWings(mesh);
}

void CatTail(MeshBuilder& mesh) {
    // Starts at the tail's joint and sweeps out to one side, where it can be seen past the body
    // from the front.
    mesh.Paint(Skin).Tube({{{}, 0.055f},
                           {{0.25f, -0.04f, -0.16f}, 0.06f},
                           {{0.48f, 0.12f, -0.18f}, 0.065f},
                           {{0.5f, 0.33f, -0.16f}, 0.068f}});
    // The pale tip is wider than the tube's last knot and swallows its end.
    mesh.Paint(Belly).Ball({{0.5f, 0.37f, -0.16f}, {0.076f, 0.095f, 0.076f}}, 10);
}

void PandaHead(MeshBuilder& mesh, const Face& face) {
    Muzzle(mesh, face, Belly);
    mesh.Paint(Ink).Ball(face.At({0, -0.095f}, {0.058f, 0.038f, 0.04f}), 10);
    mesh.Mirrored([&] {
        // The patch gets a face made of the head alone. Without the muzzle, it follows the head's
        // own curve beneath the eye. Its centre is close to the figure's `eyeAt`, so move them
        // together.
        Patch(mesh.Paint(Hair), {.head = face.head}, {0.215f, 0.005f}, {0.125f, 0.155f}, 28);
        mesh.Paint(Hat).Ball({{0.53f, -0.03f, 0}, {0.085f, 0.18f, 0.18f}}, 12, 0.3f);
        mesh.Paint(HatTrim).Ball({{0.6f, -0.03f, 0}, {0.04f, 0.11f, 0.11f}}, 10);
        // The headband runs from the ear cup to x = -0.02, just past the middle, so that it
        // overlaps its reflection and leaves no gap on top.
        mesh.Paint(Hat).Tube({{{0.54f, 0.1f, 0.05f}, 0.035f},
                              {{0.42f, 0.33f, 0.1f}, 0.035f},
                              {{0.2f, 0.43f, 0.12f}, 0.042f},
                              {{-0.02f, 0.45f, 0.12f}, 0.042f}},
                             6);
    });
    // Set at 0.34, below the head's top at 0.42, so the pumpkin sits down over the head and the
    // headband.
    PumpkinHat(mesh, {{0, 0.34f, 0.06f}, Vec3(0.25f), {-6, 0, -8}});
}

void PandaEar(MeshBuilder& mesh) {
    mesh.Paint(Hair).Ball({{0.04f, 0.07f, 0}, {0.15f, 0.15f, 0.085f}});
}

void PandaTorso(MeshBuilder& mesh) {
    Trunk(mesh, Top, Hair, 1.18f);
    // Slightly wider than the trunk, to clear the shirt's hem. At a height of 0.12 the patch is
    // about 0.318 deep in front and the hem 0.304; with a girth of 1.18 the gap would be only
    // about 0.003.
    Tummy(mesh.Paint(HatTrim), 1.22f);
    Star(mesh.Paint(Hat), {{0, 0.23f, 0.31f}, {0.11f, 0.11f, 0.03f}, {-6, 0, 0}});
    // The same girth as the trunk. The middle of the lowest rib then lies at 0.262 * 1.18 = 0.309,
    // and its thickness brings it out in front of the tummy.
    Ribs(mesh, 1.18f);
}

void BunnyHead(MeshBuilder& mesh, const Face& face) {
    Patch(mesh.Paint(Belly), face, {0, -0.19f}, {0.18f, 0.125f});
    mesh.Paint(Tongue).Ball(face.At({0, -0.1f}, {0.04f, 0.03f, 0.03f}), 8);

    // Everything inside is relative to a spot on the face, so the flower tilts with the curve and
    // its z points away from the skin.
    mesh.Within(face.At({-0.28f, 0.27f}), [&] {
        mesh.Paint(Hat).Cushion({{0, 0, 0.03f}, {0.12f, 0.12f, 0.03f}}, Outlines::Flower(5));
        mesh.Paint(HatTrim).Ball({{0, 0, 0.055f}, {0.042f, 0.042f, 0.03f}}, 8);
    });
    // The scar is on the other side from the flower and the bow, which take nearly the same spot
    // as each other.
    Stitches(mesh, face, {0.02f, 0.3f}, {0.28f, 0.17f});
    Bow(mesh.Paint(CostumeTrim), face.At({-0.24f, 0.31f}, Vec3(0.17f), 25));
}

void BunnyEar(MeshBuilder& mesh) {
    mesh.Within({.euler = {0, 0, -14}}, [&] {
        // Reaches from -0.08 to 0.5 before the lean. The part below the joint hides in the head.
        mesh.Paint(Skin).Ball({{0, 0.21f, 0}, {0.115f, 0.29f, 0.07f}});
        // Its front is at 0.08 and the outer ear's at 0.07, so the pink shows in front and stays
        // hidden behind.
        mesh.Paint(Cheek).Ball({{0, 0.22f, 0.04f}, {0.066f, 0.21f, 0.04f}}, 12);
    });
}

void BunnyTorso(MeshBuilder& mesh) {
    Trunk(mesh, Top, Bottom);
    // The high squareness turns this ball into the bib of the dungarees, in the same paint as the
    // trousers.
    mesh.Paint(Bottom).Ball({{0, 0.19f, 0.19f}, {0.18f, 0.15f, 0.085f}, {-6, 0, 0}}, 12, 0.55f);
    mesh.Mirrored([&] {
        // Each strap climbs from the bib, crosses the shoulder and comes down the back. The button
        // below covers its front end.
        mesh.Paint(Bottom).Tube({{{0.12f, 0.3f, 0.22f}, 0.028f},
                                 {{0.14f, 0.48f, 0.12f}, 0.028f},
                                 {{0.14f, 0.46f, -0.14f}, 0.028f},
                                 {{0.1f, 0.1f, -0.25f}, 0.028f}},
                                5);
        mesh.Paint(Accent).Ball({{0.115f, 0.285f, 0.262f}, {0.032f, 0.032f, 0.02f}}, 8);
    });
}

void BunnyTail(MeshBuilder& mesh) {
    mesh.Paint(Belly).Ball({{0, 0, -0.1f}, Vec3(0.11f)}, 10);
}

void FrogHead(MeshBuilder& mesh, const Face& face) {
    mesh.Mirrored([&] {
        // The bump that carries the eye. It belongs to the head's mesh, so it keeps still when the
        // eye's joint moves. The figure's `eyeStalk` puts the eye on the front of it, at nearly
        // the same x and y.
        mesh.Paint(Skin).Ball({{0.27f, 0.25f, 0.1f}, Vec3(0.2f)}, 16);
        Button(mesh.Paint(Hair), face.At({0.045f, 0.03f}, Vec3(0.016f)), 6);
    });
    mesh.Within({{0, 0.3f, -0.04f}, Vec3(1), {-6, 0, 0}}, [&] {
        // The profile turns inwards at the rim and down to the middle at 0.1, which makes the
        // crown hollow.
        mesh.Paint(Hat).Lathe({}, {{0.11f, 0}, {0.135f, 0.19f}, {0.11f, 0.19f}, {0, 0.1f}}, 10);
        for (const Vec2& point : Outlines::Circle(5)) {
            const Vec3 out(point.x, 0, point.y);
            // The paint is set again on every turn, because the bauble leaves `HatTrim` behind.
            mesh.Paint(Hat).Tube({{out * 0.09f + Vec3(0, 0.16f, 0), 0.05f}, {out * 0.16f + Vec3(0, 0.3f, 0), 0.012f}},
                                 5);
            mesh.Paint(HatTrim).Ball({out * 0.16f + Vec3(0, 0.31f, 0), Vec3(0.03f)}, 6);
        }
    });
    TopHat(mesh, {{0, 0.36f, -0.12f}, Vec3(0.85f), {-8, 0, 8}});
}

void FrogTorso(MeshBuilder& mesh) {
    // Trunk and tummy need the same girth here, so that the belly stays just outside the skin.
    Trunk(mesh, Skin, Skin, 1.08f);
    Tummy(mesh.Paint(Belly), 1.08f);
    Bow(mesh.Paint(Top), {{0, 0.41f, 0.26f}, Vec3(0.15f), {-15, 0, 0}});
    Cape(mesh);
}

void ChickHead(MeshBuilder& mesh, const Face& face) {
    // The beak shares the paint of the legs and feet, so one palette entry colours them all.
    mesh.Paint(Shoes).Ball(face.At({0, -0.115f}, {0.125f, 0.055f, 0.14f}));
    for (const float lean : {-1.0f, 0.0f, 1.0f}) {
        const Vec3 root(0.04f * lean, 0.42f, 0.05f);
        // The square lowers both outer feathers alike: their tips rise by 0.12 and the middle one
        // by 0.17.
        mesh.Paint(Hat).Tube({{root, 0.03f}, {root + Vec3(0.11f * lean, 0.17f - 0.05f * lean * lean, 0.03f), 0.062f}});
    }
    // A pirate's kerchief.
    mesh.Within({.euler = {-10, 0, 10}}, [&] {
        // A constant hem cuts the cap level all round. The tilt comes from the block around it,
        // which also carries the knot and the dots.
        Scalp(mesh.Paint(Costume), face.head, 0.03f, [](float) { return 60; });
        // The knot takes the kerchief's paint, so it must come before the dots change it.
        Bow(mesh, {{0.47f, 0.2f, 0}, Vec3(0.2f), {0, 0, 70}});
        for (const Vec2& dot : {Vec2(0, 0.31f), Vec2(-0.2f, 0.28f), Vec2(0.2f, 0.28f)}) {
            // The cloth is 0.03 above the head, so the dots need a lift of 0.038 to lie 0.008
            // above the cloth.
            Patch(mesh.Paint(CostumeTrim), face, dot, {0.04f, 0.03f}, 0, 0.038f);
        }
    });
}

void ChickTorso(MeshBuilder& mesh) {
    Trunk(mesh, Skin, Skin, 1.2f);
    Tummy(mesh.Paint(Belly), 1.2f);
    mesh.Paint(Top).Ring({{0, 0.47f, 0.01f}, Vec3(0.245f), {8, 0, 0}}, 0.27f, 14);
    // The hanging end of the scarf, still in the ring's paint.
    mesh.Ball({{0.13f, 0.32f, 0.28f}, {0.06f, 0.15f, 0.035f}, {-18, 15, 12}}, 10, 0.4f);
}

void ChickWing(MeshBuilder& mesh) {
    // Reaches 0.07 above the shoulder joint, so the wing stays joined to the body when it flaps.
    mesh.Paint(Skin).Ball({{0.06f, -0.17f, 0}, {0.075f, 0.24f, 0.13f}});
}

void ChickLeg(MeshBuilder& mesh) {
    mesh.Paint(Shoes).Tube({{{}, 0.04f}, {{0, -0.31f, 0}, 0.036f}}, 6);
    // The toes' middles are at -0.32 and their radius is 0.04, so they touch the floor at -0.36,
    // for a hip at 0.36.
    for (const float x : {-0.085f, 0.0f, 0.085f}) mesh.Tube({{{0, -0.32f, 0}, 0.04f}, {{x, -0.32f, 0.15f}, 0.04f}}, 6);
}

void ChickTail(MeshBuilder& mesh) {
    for (const float x : {-0.1f, 0.0f, 0.1f}) mesh.Paint(Skin).Tube({{{}, 0.09f}, {{x, 0.14f, -0.24f}, 0.04f}});
}

}  // namespace

// The ear joint is measured from the head's middle. Both palettes leave out the hat colours, as no
// piece of the cat uses them.
Figure Cat() {
    return {.key = "Cat",
            .normal = {.skin = 0xFF9E3D,
                       .belly = 0xFFF3DE,
                       .hair = 0xDB641C,
                       .top = 0x22A2F7,
                       .accent = 0xFFD83D,
                       .iris = 0x4FD468},
            .halloween = {.skin = 0x6B6494,
                          .belly = 0xDDD3F5,
                          .hair = 0x3D3463,
                          .top = 0xFF7F24,
                          .accent = 0xFFD83D,
                          .iris = 0xFFD52E,
                          .costume = 0xB04AF0,
                          .costumeTrim = 0xFFB02E},
            .tempo = 0.93f,
            .face = {.head = {.radii = {0.52f, 0.41f, 0.42f}},
                     .eyeAt = {0.21f, 0.01f},
                     .eyeSize = {0.084f, 0.1f},
                     .catSmile = true},
            .earJoint = {0.3f, 0.3f, 0},
            .head = CatHead,
            .ear = CatEar,
            .torso = CatTorso,
            .arm = BareArm(Skin, Belly),
            .leg = BareLeg(Skin, Belly),
            .tail = CatTail};
}

// `PandaHead` needs the muzzle set here. It comes forward to 0.27 + 0.19 = 0.46, past the head's
// 0.43, and the mouth's height keeps the smile on it. There is no tail, so that joint gets no
// mesh.
Figure Panda() {
    return {.key = "Panda",
            .normal = {.skin = 0xFAF6F2,
                       .belly = 0xFFFFFF,
                       .hair = 0x3A3352,
                       .top = 0x3CC643,
                       .iris = 0xC98A4B,
                       .hat = 0xF5424E,
                       .hatTrim = 0xFFF3DE},
            .halloween = {.skin = 0xF0EAFF,
                          .belly = 0xFFFFFF,
                          .hair = 0x56309C,
                          .top = 0x35265C,
                          .iris = 0xFF8A2B,
                          .costume = 0xFF8420,
                          .costumeTrim = 0xD6FFB8},
            .tempo = 0.84f,
            .face = {.head = {.radii = {0.52f, 0.42f, 0.43f}},
                     .muzzle = Shell{{0, -0.175f, 0.27f}, {0.21f, 0.165f, 0.19f}},
                     .eyeAt = {0.205f, 0.02f},
                     .eyeSize = {0.064f, 0.076f},
                     .mouthHeight = -0.195f,
                     .mouthWidth = 0.075f,
                     .catSmile = true},
            .earJoint = {0.34f, 0.31f, -0.06f},
            .head = PandaHead,
            .ear = PandaEar,
            .torso = PandaTorso,
            .arm = BareArm(Hair, Hair),
            .leg = BareLeg(Hair, Hair)};
}

// The legs take the trousers' paint as fur, and the sleeves run into the cuffs in one paint, so
// clothes need no pieces of their own on the limbs.
Figure Bunny() {
    return {.key = "Bunny",
            .normal = {.skin = 0xE9D5FF,
                       .belly = 0xFFFFFF,
                       .top = 0xFFF3DE,
                       .bottom = 0xFF5FA8,
                       .accent = 0xFFD83D,
                       .iris = 0xFF5FA8,
                       .hat = 0xFFD83D,
                       .hatTrim = 0xFF7F2A},
            .halloween = {.skin = 0xA9E8B8,
                          .belly = 0xEAFFE8,
                          .top = 0xFF9A3D,
                          .bottom = 0x6A38C9,
                          .accent = 0xA6F04B,
                          .iris = 0xFF4757,
                          .costume = 0x3B2560,
                          .costumeTrim = 0x9A4DF0},
            .tempo = 1.2f,
            .face = {.head = {.radii = {0.47f, 0.4f, 0.41f}},
                     .eyeAt = {0.2f, 0},
                     .lashes = true,
                     .mouthHeight = -0.18f,
                     .mouthWidth = 0.08f,
                     .catSmile = true},
            .earJoint = {0.17f, 0.32f, -0.02f},
            .head = BunnyHead,
            .ear = BunnyEar,
            .torso = BunnyTorso,
            .arm = Arm(Top, Top, Skin),
            .leg = BareLeg(Bottom, Belly),
            .tail = BunnyTail};
}

// Gives no `eyeAt`, since the stalk places the eyes, and no ear or tail, whose joints stay without
// a mesh. The head's middle is 0.05 lower, which leaves room for the eye bumps.
Figure Frog() {
    return {.key = "Frog",
            .normal = {.skin = 0x6FD83F,
                       .belly = 0xF4FFC2,
                       .hair = 0x2E8A32,
                       .top = 0xF5424E,
                       .iris = 0xE8962E,
                       .hat = 0xFFCB2B,
                       .hatTrim = 0xFF5F7E},
            .halloween = {.skin = 0x3FC9B5,
                          .belly = 0xE4FFF6,
                          .hair = 0x1C6F78,
                          .top = 0xFF7F24,
                          .iris = 0xF5424E,
                          .costume = 0x3E2A70,
                          .costumeTrim = 0xE8304F},
            .tempo = 0.89f,
            .face = {.head = {{0, -0.05f, 0}, {0.55f, 0.36f, 0.42f}},
                     .eyes = Face::Eyes::Googly,
                     .eyeSize = {0.142f, 0.142f},
                     .eyeStalk = Vec3(0.285f, 0.265f, 0.255f),
                     .mouthHeight = -0.12f,
                     .mouthWidth = 0.23f},
            .head = FrogHead,
            .torso = FrogTorso,
            .arm = BareArm(Skin, Skin),
            .leg = BareLeg(Skin, Skin)};
}

// The slight squareness also reaches the kerchief, because `Scalp` reads it from the same head.
// There are no ears, and the arm and leg are the chick's own functions instead of the shared ones.
Figure Chick() {
    return {.key = "Chick",
            .normal = {.skin = 0xFFDD3C,
                       .belly = 0xFFF6BF,
                       .top = 0x22A2F7,
                       .shoes = 0xFF8524,
                       .iris = 0x9C6236,
                       .hat = 0xF5424E},
            .halloween = {.skin = 0xFFF0D1,
                          .belly = 0xFFFFFF,
                          .top = 0x3E2A70,
                          .shoes = 0xFF8524,
                          .iris = 0xB06BFF,
                          .costume = 0xE8303F,
                          .costumeTrim = 0xFFFFFF},
            .tempo = 1.27f,
            .face = {.head = {.radii = {0.47f, 0.44f, 0.44f}, .squareness = 0.05f},
                     .eyeAt = {0.2f, 0.02f},
                     .eyeSize = {0.07f, 0.088f},
                     .mouthHeight = -0.185f,
                     .mouthWidth = 0.06f},
            .head = ChickHead,
            .torso = ChickTorso,
            .arm = ChickWing,
            .leg = ChickLeg,
            .tail = ChickTail};
}

}  // namespace gabblo::Cast
