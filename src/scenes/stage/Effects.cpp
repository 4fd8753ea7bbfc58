/*
 * Turns bare objects into thrown tomatoes and roses, the splat of a tomato, and confetti. Each
 * mesh is generated on first use and then shared by all objects of its kind through a function's
 * static variable. Confetti for the stage and for the UI goes through AddConfetti, which adds the
 * common look to the motion numbers of the caller. Those builders return the particle system, so
 * that their caller can control it.
 */
#include "scenes/stage/Effects.h"

#include "engine/flow/Ease.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/particles/UiParticles.h"
#include "engine/physics/Rigidbody.h"
#include "engine/world/MeshRenderer.h"
#include "scenes/stage/Props.h"
#include "scenes/stage/Splat.h"
#include "scenes/theme/Palette.h"
#include "scenes/theme/Place.h"

namespace gabblo {
namespace {

// Used for both the mesh and the collider, so what is seen and what collides change together.
constexpr float tomatoRadius = 0.13f;
constexpr float splatSeconds = 1.3f;

const MaterialRef& Wet() {
    // One material for all tomatoes and splats, so changing it at run time would change every one
    // of them.
    static const MaterialRef material = std::make_shared<Material>(Material{.palette = {{.gloss = 0.7f}}});
    return material;
}

void Tomato(MeshBuilder& mesh) {
    mesh.Within({.scale = Vec3(tomatoRadius)}, [&] {
        mesh.Paint(Splat::skin).Ball({.scale = {1, 0.86f, 1}});
        mesh.Paint(Splat::leaf).Cushion({{0, 0.8f, 0}, {0.66f, 0.66f, 0.14f}, {90, 0, 0}}, Outlines::Star(5, 0.35f));
        mesh.Tube({{{0, 0.8f, 0}, 0.09f}, {{0.08f, 1.15f, 0}, 0.07f}}, 4);
    });
}

void Pulp(MeshBuilder& mesh) {
    // The layers are stacked along z, from the skin at 0.02 to the seeds at 0.078, so that each
    // shows in front of the one before.
    mesh.Paint(Splat::skin).Cushion({{0, 0, 0.02f}, {0.27f, 0.27f, 0.04f}}, Splat::Outline(6, 5));
    mesh.Paint(Splat::flesh).Cushion({{0, 0, 0.05f}, {0.13f, 0.13f, 0.025f}, {0, 0, 40}}, Splat::Outline(4, 3));
    mesh.Paint(Splat::leaf).Cushion({{0.07f, 0.1f, 0.06f}, {0.085f, 0.085f, 0.015f}}, Outlines::Star(5, 0.35f));
    for (const Vec2& at : Outlines::Circle(5)) {
        mesh.Paint(Splat::seed)
            .Cutout({Vec3(at * 0.055f, 0.078f), {0.014f, 0.02f, 1}, {0, 180, 200 * at.x}}, Outlines::Circle(5));
    }
}

void Rose(MeshBuilder& mesh) {
    mesh.Paint(Palette::green.dark)
        .Tube({{{0, -0.27f, 0}, 0.012f}, {{0.015f, -0.05f, 0}, 0.012f}, {{0, 0.15f, 0}, 0.014f}}, 4);
    mesh.Paint(Palette::green.base);
    mesh.Cushion({{0.075f, -0.02f, 0}, {0.08f, 0.038f, 0.012f}, {0, 0, 35}}, Outlines::Circle(6));
    mesh.Cushion({{-0.06f, -0.11f, 0}, {0.07f, 0.034f, 0.012f}, {0, 0, -35}}, Outlines::Circle(6));
    mesh.Paint(Color::Hex(0xD4124A)).Ball({{0, 0.22f, 0}, {0.062f, 0.085f, 0.062f}}, 8);
    for (int petal = 0; petal < 5; ++petal) {
        // Five petals, 72 degrees apart. Each is placed and tilted in front of the bud, then
        // carried round the stem by this turn.
        mesh.Within({{0, 0.19f, 0}, Vec3(1), {0, 72.0f * petal, 0}}, [&] {
            mesh.Paint(Color::Hex(0xFF3D6E)).Ball({{0, 0, 0.06f}, {0.06f, 0.078f, 0.028f}, {24, 14, 0}}, 6);
        });
    }
}

ParticleSystem& AddConfetti(Object& object, ParticleStyle style) {
    using enum ParticleShape;
    style.spin = 260;
    style.flutter = 1.6f;
    // The repeated Strip is a weight: with an even draw, three pieces in five are strips.
    style.shapes = {Strip, Strip, Strip, Disc, Star};
    style.colors = {Palette::yellow.light, Palette::yellow.base,  Palette::pink.base, Palette::blue.light,
                    Palette::green.light,  Palette::purple.light, Palette::white};
    ParticleSystem& system = object.Add<ParticleSystem>();
    // Spin, flutter, shapes and colours given by the caller have been overwritten above; its other
    // values are kept.
    system.style = std::move(style);
    return system;
}

ParticleSystem& AddUiConfetti(Object& object, ParticleStyle style) {
    style.flat = true;
    // In UI units, not metres. It replaces any size that the caller has set.
    style.size = {26, 46};
    object.Add<UiParticles>();
    ParticleSystem& system = AddConfetti(object, std::move(style));
    // Keeps UI confetti moving when the game's time is slowed or stopped.
    system.useUnscaledTime = true;
    return system;
}

}  // namespace

void BuildTomato(Object& tomato) {
    static const MeshRef mesh = Mesh::From(Tomato);
    tomato.Add<MeshRenderer>(mesh, Wet());
    tomato.Add<SphereCollider>().radius = tomatoRadius;
    tomato.Add<Rigidbody>().mass = 0.15f;
}

void BuildTomatoSplat(Object& splat) {
    static const MeshRef mesh = Mesh::From(Pulp);
    Object& pulp = splat.AddChild("Pulp");
    pulp.Add<MeshRenderer>(mesh, Wet());
    Animator& animator = splat.Add<Animator>();
    // The pose below reaches the pulp as joints[0], so it must stay first in this list.
    animator.joints = {pulp};
    // The pulp springs to full size within 0.12 s, holds it until 0.8 s and shrinks to nothing at
    // 1.3 s; at 1.05 s it is half size. The state does not loop, so it stays gone.
    animator.states = {{.name = "Burst",
                        .length = splatSeconds,
                        .loop = false,
                        .pose = [](float time, std::vector<JointPose>& joints) {
                            // On the floor it lies for a while; stuck to somebody who moves on, it would hang in the
                            // air.
                            joints[0].scale = Vec3(Evaluate(Ease::OutBack, InverseLerp(0, 0.12f, time)) *
                                                   InverseLerp(splatSeconds, splatSeconds - 0.5f, time));
                        }}};

    // The drops belong to the splat and not to the pulp, so the pulp's scaling leaves them alone.
    // The longest-lived last 0.8 s and are gone before the pulp.
    ParticleSystem& drops = splat.Add<ParticleSystem>();
    drops.style = {.burst = 14,
                   .direction = worldForward,
                   .spread = 80,
                   .speed = {1.2f, 3.2f},
                   .gravity = 7,
                   .lifetime = {0.4f, 0.8f},
                   .size = {0.04f, 0.11f},
                   .colors = {Splat::skin, Splat::skin, Splat::flesh, Splat::seed}};
    // A splat bursts as soon as it is enabled, with no call from outside.
    drops.playOnEnable = true;
    splat.Add<ParticleRenderer>();
}

void BuildRose(Object& rose) {
    static const MeshRef mesh = Mesh::From(Rose);
    rose.Add<MeshRenderer>(mesh);
    BoxCollider& body = rose.Add<BoxCollider>();
    // Covers stem and bloom together: the mesh runs from -0.27 to about 0.3 in height.
    body.size = {0.1f, 0.56f, 0.1f};
    body.bounciness = 0.2f;
    Rigidbody& physics = rose.Add<Rigidbody>();
    physics.mass = 0.05f;
    physics.angularDamping = 0.5f;
}

ParticleSystem& BuildStageConfetti(Object& cannon) {
    cannon.Add<ParticleRenderer>();
    // The burst of 80 and 90 a second for half a second make about 125 pieces.
    return AddConfetti(cannon, {.burst = 80,
                                .rate = 90,
                                .duration = 0.5f,
                                .spread = 26,
                                .speed = {4, 11},
                                .gravity = 2.6f,
                                .drag = 2.4f,
                                .lifetime = {2.4f, 3.6f},
                                .size = {0.08f, 0.14f}});
}

ParticleSystem& BuildConfettiCannon(Object& cannon) {
    // Speeds and gravity are in UI units, hence hundreds where the stage version has single
    // metres. The last pieces vanish about 3.7 s after the start.
    return AddUiConfetti(cannon, {.burst = 80,
                                  .rate = 120,
                                  .duration = 0.5f,
                                  .spread = 24,
                                  .speed = {900, 3900},
                                  .gravity = 800,
                                  .drag = 2.3f,
                                  .lifetime = {2, 3.2f}});
}

ParticleSystem& BuildConfettiRain(Object& rain) {
    // Starts 40 above the top edge, so that pieces fall into view instead of appearing there.
    rain.rect = Place::Top({0, 40}, {});
    // Loops until stopped. At 26 a second and a mean life of 5.25 s, about 137 pieces are in the
    // air at once.
    return AddUiConfetti(rain, {.burst = 20,
                                .rate = 26,
                                .loop = true,
                                .area = {1280, 0, 0},
                                .direction = -worldUp,
                                .spread = 35,
                                .speed = {120, 620},
                                .gravity = 230,
                                .drag = 0.9f,
                                .lifetime = {4.5f, 6}});
}

}  // namespace gabblo
