/*
 * Turns a figure into a table of parts, one for each joint, then builds that table as a tree of
 * objects. The constructor makes the meshes once, sculpted around their joints' origins.
 * `Assemble` can then run for many copies, adding joints and renderers that share those meshes. It
 * walks the table in joint order, so a part's parent must have a lower index than the part itself.
 */
#include "scenes/characters/Puppet.h"

#include "engine/world/MeshRenderer.h"
#include "scenes/characters/Sculpt.h"

namespace gabblo {
namespace {

constexpr float hipHeight = 0.36f;
constexpr Vec3 neck{0, 0.52f, 0};
constexpr Vec3 neckToHead{0, Puppet::headHeight - hipHeight - neck.y, 0};

MeshRef MeshOrNone(const Mesh::Recipe& recipe) {
    return recipe ? Mesh::From(recipe) : nullptr;
}

/// Darkens it from height `lit` to height `shaded`, where the part above would cast its shadow.
MeshRef Shaded(Mesh::Recipe recipe, float lit, float shaded) {
    return Mesh::From([=](MeshBuilder& mesh) {
        const auto light = [=](Vec3 at, Vec3) {
            // Heights are measured from the part's own joint. For the torso, from 0.28 to 0.56, a
            // point at 0.42 is halfway and gets (0.88, 0.85, 0.9).
            return Mix(Vec3(1), {0.76f, 0.7f, 0.8f}, InverseLerp(lit, shaded, at.y));
        };
        mesh.Baked(light, [&] { recipe(mesh); });
    });
}

void SculptHead(MeshBuilder& mesh, const Figure& figure) {
    const Face& face = figure.face;
    mesh.Paint(Paints::Skin).Ball({face.head.centre, face.head.radii}, 26, face.head.squareness);
    if (face.cheeks) {
        mesh.Paint(Paints::Cheek).Mirrored([&] {
            Sculpt::Patch(mesh, face, {face.head.radii.x * 0.65f, -0.15f}, {0.06f, 0.042f}, 0, 0.012f);
        });
    }
    figure.head(mesh, face);
}

}  // namespace

Puppet::Puppet(const Figure& figure) {
    using namespace Joints;
    parts[Torso] = {Root, {0, hipHeight, 0}, Shaded(figure.torso, 0.28f, 0.56f)};
    parts[Tail] = {Torso, {0, 0.06f, -0.2f}, MeshOrNone(figure.tail)};
    AddHead(figure);
    AddPair(RightEar, LeftEar, {Head, neckToHead + figure.earJoint, MeshOrNone(figure.ear)});
    AddPair(RightArm, LeftArm, {Torso, {0.235f, 0.4f, 0.01f}, Mesh::From(figure.arm)});
    AddPair(RightLeg, LeftLeg, {Root, {0.13f, hipHeight, 0}, Shaded(figure.leg, -0.25f, 0)});
}

Animator& Puppet::Assemble(Object& root, const MaterialRef& material) const {
    Animator& animator = root.Add<Animator>();
    for (const Part& part : parts) {
        // The first part hangs from `root` itself, as there is no joint to look up yet.
        Object* parent = animator.joints.empty() ? &root : animator.joints[part.parent].Get();
        if (part.mirrored) {
            // The flip sits above the joint, so the joint's position, mesh and any later rotation
            // are all reflected together.
            parent = &parent->AddChild("Mirror");
            parent->localScale.x = -1;
        }
        Object& joint = parent->AddChild("Joint");
        joint.localPosition = part.position;
        // A part without a mesh still gets its joint; otherwise the later joints would no longer
        // match their indices.
        if (part.mesh) joint.Add<MeshRenderer>(part.mesh, material);
        animator.joints.emplace_back(joint);
    }
    return animator;
}

void Puppet::AddHead(const Figure& figure) {
    using namespace Joints;
    parts[Head] = {Torso, neck, Mesh::From([figure](MeshBuilder& mesh) {
                       mesh.Within({neckToHead}, [&] { SculptHead(mesh, figure); });
                   })};

    const Face& face = figure.face;
    const auto feature = [&](Vec3 pivot, void (*sculpt)(MeshBuilder&, const Face&)) {
        // The joint moves to the pivot and the mesh moves back by as much, so at rest the feature
        // stays where it was sculpted, but turns and scales about the pivot.
        return Part{Head, neckToHead + pivot,
                    Mesh::From([=](MeshBuilder& mesh) { mesh.Within({-pivot}, [&] { sculpt(mesh, face); }); })};
    };
    const Vec3 lip = face.At({0, face.mouthHeight + 0.04f}).at;
    parts[Eyes] = feature(face.eyeStalk.value_or(Vec3(face.eyeAt, 0)), Sculpt::Eyes);
    parts[Brows] = feature({}, Sculpt::Brows);
    parts[Smile] = feature(lip, Sculpt::Smile);
    parts[Mouth] = feature(lip, Sculpt::OpenMouth);
}

void Puppet::AddPair(int right, int left, Part part) {
    parts[right] = part;
    part.mirrored = true;
    parts[left] = part;
}

}  // namespace gabblo
