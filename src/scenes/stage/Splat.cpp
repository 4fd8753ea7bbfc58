/*
 * Draws a tomato that flies at the screen and bursts, and animates it with UI sprites.
 * BuildScreenSplat makes one child per drip, drop, blot and tomato, and the pose functions reach
 * them by their index in the animator's joints. Start times the flight, the burst and the first
 * run of the drips; Loop takes over from its last pose. Both pass through PoseSplat, which keeps
 * the two states in step.
 */
#include "scenes/stage/Splat.h"

#include "engine/flow/Ease.h"
#include "engine/ui/Image.h"
#include "scenes/stage/Effects.h"
#include "scenes/stage/Props.h"
#include "scenes/theme/Place.h"

namespace gabblo {
namespace {

using Props::Around;
using Props::Wave;
using Pose = std::vector<JointPose>;

constexpr float flightSeconds = 0.3f;
constexpr float startSeconds = 0.9f;
constexpr float loopSeconds = 3;
constexpr int dripCount = 4;
constexpr int dropCount = 11;
// These are indices into the joints: drips 0 to 3, drops 4 to 14, blot 15, tomato 16.
// BuildScreenSplat must add them in this order.
enum Joint { FirstDrip = 0, FirstDrop = FirstDrip + dripCount, Blot = FirstDrop + dropCount, Tomato };

void Fill(UiMesh& mesh, std::vector<Vec2> outline, Vec2 centre, Vec2 radii, Paint paint) {
    for (Vec2& point : outline) point = centre + point * radii;
    mesh.Polygon(outline, paint);
}

void DrawTomato(UiMesh& mesh, Rect) {
    mesh.Ellipse(Rect::Centred({}, {440, 390}), Splat::rind);
    mesh.Ellipse(Rect::Centred({-4, 8}, {412, 356}), {Splat::flesh, Splat::skin});
    mesh.Ellipse(Rect::Centred({-105, 60}, {80, 60}), Color{1, 1, 1, 0.6f});
    Fill(mesh, Outlines::Star(5, 0.35f), {0, 150}, {130, 80}, Splat::leaf);
}

void DrawBlot(UiMesh& mesh, Rect) {
    // The same outline twice: the rind is 10 larger and 14 lower, so it shows mostly as a dark
    // lower edge.
    Fill(mesh, Splat::Outline(11, 16), {0, -14}, {500, 430}, Splat::rind);
    Fill(mesh, Splat::Outline(11, 16), {}, {490, 420}, Splat::skin);
    // Negative radii turn the outline by half a turn without mirroring it.
    Fill(mesh, Splat::Outline(6, 14), {0, 5}, {-235, -205}, {Splat::flesh, Mix(Splat::flesh, Splat::skin, 0.4f)});
    for (int i = 0; i < 13; ++i) {
        const Vec2 out = Around(i * 0.382f);
        const Vec2 at = out * (45.0f + 11 * i);
        mesh.Line(at, at + out * 16.0f, 19, Splat::seed);
    }
    mesh.Line({-235, 95}, {-200, 155}, 22, {1, 1, 1, 0.45f});
    mesh.Ellipse(Rect::Centred({-165, 185}, Vec2(24)), Color{1, 1, 1, 0.45f});
    Fill(mesh, Outlines::Star(5, 0.35f), {120, 175}, {105, 85}, Splat::leaf);
}

void DrawDrip(UiMesh& mesh, Rect) {
    mesh.Line({0, 170}, {0, -40}, 38, Splat::skin);
    mesh.Ellipse(Rect::Centred({0, -50}, {58, 70}), {Splat::skin, Mix(Splat::skin, Splat::rind, 0.5f)});
}

void DrawDrop(UiMesh& mesh, Rect) {
    mesh.Ellipse(Rect::Centred({0, -5}, Vec2(64)), Splat::rind);
    mesh.Ellipse(Rect::Centred({}, Vec2(60)), Splat::skin);
}

/// `burst` and `run` go from 0 to 1 as the pulp spreads and then runs down.
void PoseSplat(Pose& pose, float burst, float run) {
    // OutBack overshoots, so the blot swells past full size before it settles.
    pose[Blot].scale = Vec3(Evaluate(Ease::OutBack, burst));
    for (int i = 0; i < dropCount; ++i) {
        // Steps of 0.382 turns, close to the golden angle, keep the drops apart. They land at most
        // 767 to the side and 502 up or down, inside the half screen of 960 by 540.
        const Vec2 landing = Around(i * 0.382f + 0.1f) * Vec2(1.3f, 0.85f) * (520 + 70 * Wave(i * 0.23f));
        pose[FirstDrop + i].offset = Vec3(landing * Evaluate(Ease::OutCubic, burst), 0);
        pose[FirstDrop + i].scale = Vec3(burst * (0.85f + 0.45f * Wave(i * 0.31f)));
    }
    for (int i = 0; i < dripCount; ++i) {
        pose[FirstDrip + i].offset = {130.0f * i - 200, -170 - run * (130 + 45 * Wave(i * 0.37f)), 0};
        pose[FirstDrip + i].scale = Vec3(burst >= 1 ? 1 : 0);
    }
}

void Start(float time, Pose& pose) {
    const float flight = InverseLerp(0, flightSeconds, time);
    // The half wave bends the straight path into an arc: halfway the tomato is at (-210, 70),
    // above its target, and it ends at the centre.
    pose[Tomato].offset = {-420 * (1 - flight), -520 * (1 - flight) + 330 * Wave(flight / 2), 0};
    pose[Tomato].euler.z = 260 * (1 - flight);
    pose[Tomato].scale = Vec3(flight < 1 ? Mix(0.15f, 1.2f, flight * flight) : 0);
    PoseSplat(pose, InverseLerp(flightSeconds, flightSeconds + 0.16f, time),
              Evaluate(Ease::OutQuad, InverseLerp(flightSeconds + 0.16f, startSeconds, time)));
}

void Loop(float time, Pose& pose) {
    pose[Tomato].scale = Vec3(0);
    // At time 0 the wave is 1, so `run` is 1, just where Start ends, and the drips don't jump. It
    // swings to 1.24 and back.
    PoseSplat(pose, 1, 1.12f - 0.12f * Wave(time / loopSeconds + 0.25f));
    // This must follow PoseSplat, which sets the whole scale anew.
    pose[Blot].scale.y += 0.012f * Wave(time / loopSeconds);
}

}  // namespace

std::vector<Vec2> Splat::Outline(int arms, int pointsPerArm) {
    std::vector<Vec2> outline;
    for (int i = 0; i < arms * pointsPerArm; ++i) {
        const int arm = i / pointsPerArm;
        const float along = static_cast<float>(i % pointsPerArm) / pointsPerArm;
        const float reach = 0.27f + 0.12f * Wave(arm * 0.41f);
        // Lingering at the tip of an arm rounds it off.
        const float turn = (arm + along + 0.07f * Wave(2 * along)) / arms;
        // The factor goes from 0 in a valley to 1 at the tip, so arms of different reach meet at
        // the same 0.62. Tips lie between 0.77 and 1.01. The 0.07 above must stay below 1 / (4π),
        // about 0.08, or `turn` would run backwards and the outline would fold over itself.
        outline.push_back(Around(turn) * (0.62f + reach * (0.5f - 0.5f * Wave(along + 0.25f))));
    }
    return outline;
}

Animator& BuildScreenSplat(Object& splat) {
    Animator& animator = splat.Add<Animator>();
    const auto addJoints = [&](const char* name, int count, void (*draw)(UiMesh&, Rect)) {
        for (int i = 0; i < count; ++i) {
            Object& joint = splat.AddChild(name);
            joint.rect = Place::Centre({}, Vec2(100));
            joint.Add<Image>().sprite = Sprites::Drawn(draw);
            animator.joints.emplace_back(joint);
        }
    };
    addJoints("Drip", dripCount, DrawDrip);
    addJoints("Drop", dropCount, DrawDrop);
    addJoints("Blot", 1, DrawBlot);
    addJoints("Tomato", 1, DrawTomato);
    animator.states = {{.name = "Start", .length = startSeconds, .loop = false, .pose = Start},
                       {.name = "Loop", .length = loopSeconds, .pose = Loop}};
    animator.useUnscaledTime = true;
    return animator;
}

}  // namespace gabblo
