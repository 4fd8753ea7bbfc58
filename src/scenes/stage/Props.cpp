/*
 * Shared helpers for building and moving set pieces. Add turns a mesh recipe into a child object,
 * and Animate gives such an object a single looping state. The shapes rest on Wave and Around,
 * which count angles in turns, so a loop closes when its pose uses whole numbers of waves.
 */
#include "scenes/stage/Props.h"

#include <glm/gtc/constants.hpp>

#include "engine/world/MeshRenderer.h"

namespace gabblo::Props {
namespace {

constexpr float pumpkinHalfHeight = 0.8f;

/// An outline that is star-shaped about `centre`, laid on the pumpkin's front.
void Carve(MeshBuilder& mesh, Vec2 centre, const std::vector<Vec2>& outline) {
    const int corners = static_cast<int>(outline.size());
    mesh.Surface(corners, 1, [&](float u, float v) {
        // v runs from the rim to the centre, and the modulo joins the last column to the first
        // corner. Points must keep x² + (y / 0.8)² at or below 1, or the root below has no real
        // value.
        const Vec2 point = centre + outline[RoundToInt(u * corners) % corners] * (1 - v);
        const float rise = point.y / pumpkinHalfHeight;
        return Vec3(point.x, point.y + pumpkinHalfHeight, -0.05f - std::sqrt(1 - point.x * point.x - rise * rise));
    });
}

}  // namespace

Object& Add(Object& parent, std::string name, Material::Kind kind, Mesh::Recipe recipe, Vec3 at) {
    Object& object = parent.AddChild(std::move(name));
    object.localPosition = at;
    object.Add<MeshRenderer>(Mesh::From(std::move(recipe)), Material::Plain(kind));
    return object;
}

void Animate(Object& object, float seconds, std::function<void(float, JointPose&)> pose) {
    Animator& animator = object.Add<Animator>();
    animator.joints = {object};
    // The state outlives this call, so it holds copies of `pose` and `seconds`. `seconds` must not
    // be 0, as the time is divided by it.
    animator.states = {{.name = "Loop", .length = seconds, .pose = [=](float time, std::vector<JointPose>& joints) {
                            pose(time / seconds, joints[0]);
                        }}};
}

float Wave(float turns) {
    return std::sin(turns * glm::two_pi<float>());
}

Vec2 Around(float turns) {
    return {Wave(turns + 0.25f), Wave(turns)};
}

void Halo(MeshBuilder& mesh, const Placement& placement, Color color) {
    // The paint sees the disc's own coordinates, before the placement, so the length is 0 in the
    // middle and 1 at the rim at any scale.
    mesh.Paint([color](Vec3 at) { return color.WithAlpha(color.a * Clamp01(1 - glm::length(at))); });
    mesh.Cutout(placement, Outlines::Circle(placement.scale.x > 0.3f ? 20 : 8));
}

void PumpkinShell(MeshBuilder& mesh) {
    constexpr int lobes = 8;
    mesh.Surface(4 * lobes, 7, [](float u, float v) {
        const Vec2 rise = Around(v / 2 - 0.25f);
        // Four whole waves, made positive, give eight lobes. The shift by half a lobe puts a crest
        // at 0.75 turns, which is the front; without it a groove would split the face.
        const Vec2 around = Around(u + 0.5f / lobes) * rise.x * (0.9f + 0.1f * std::abs(Wave(u * lobes / 2)));
        const float dimple = 1 - 0.15f * std::pow(rise.y, 8.0f);
        return Vec3(around.x, pumpkinHalfHeight * (1 + rise.y * dimple), around.y);
    });
}

void PumpkinStalk(MeshBuilder& mesh) {
    mesh.Tube({{{0, 1.4f, 0}, 0.18f}, {{0.03f, 1.75f, 0}, 0.11f}, {{0.2f, 1.92f, 0}, 0.1f}}, 5);
}

void PumpkinFace(MeshBuilder& mesh) {
    mesh.Mirrored([&] {
        Carve(mesh, {0.34f, 0.16f}, {{-0.19f, -0.13f}, {0.19f, -0.13f}, {0, 0.22f}});
        Carve(mesh, {0.25f, -0.33f},
              {{-0.25f, -0.17f},
               {0, -0.14f},
               {0.22f, 0},
               {0.35f, 0.22f},
               {0.06f, 0.11f},
               {-0.04f, 0.02f},
               {-0.13f, 0.1f},
               {-0.25f, 0.09f}});
    });
}

std::vector<Vec2> BatWing() {
    return {{-1, 0},         {-0.75f, -0.45f}, {-0.45f, -0.25f}, {-0.1f, -0.6f}, {0.12f, -0.25f}, {0.5f, -0.45f},
            {0.58f, -0.08f}, {1, -0.05f},      {0.65f, 0.42f},   {0.05f, 0.7f},  {-0.4f, 0.28f}};
}

void Cord(MeshBuilder& mesh, Vec3 from, Vec3 to, float sag) {
    mesh.Surface(10, 1, [&](float u, float v) { return AlongCord(from, to, sag, u) + Vec3(0, 0.02f * v, 0); });
}

Vec3 AlongCord(Vec3 from, Vec3 to, float sag, float share) {
    // A parabola that is 0 at both ends and exactly `sag` in the middle. With a sag of 0.16, a
    // quarter of the way along hangs 0.12 low.
    return Mix(from, to, share) - Vec3(0, 4 * sag * share * (1 - share), 0);
}

}  // namespace gabblo::Props
