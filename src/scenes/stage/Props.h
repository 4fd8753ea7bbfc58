#pragma once

#include "engine/animation/Animator.h"
#include "engine/world/Material.h"
#include "engine/world/MeshBuilder.h"

/// Pieces for dressing a set. They face the audience, which is towards -z. Without a colour of its own, a piece takes
/// the builder's current paint.
namespace gabblo::Props {

/// A new child that shows the mesh.
Object& Add(Object& parent, std::string name, Material::Kind kind, Mesh::Recipe recipe, Vec3 at = {});

/// Moves the object for ever. `pose` is given the share of the loop that has passed.
void Animate(Object& object, float seconds, std::function<void(float, JointPose&)> pose);

/// A sine of whole turns, and the point at that many turns round the unit circle.
float Wave(float turns);
Vec2 Around(float turns);

/// For a blended material: a disc of radius 1 that fades away from `color` in its middle.
void Halo(MeshBuilder& mesh, const Placement& placement, Color color);

// A pumpkin of radius 1 that stands on the origin.
void PumpkinShell(MeshBuilder& mesh);
void PumpkinStalk(MeshBuilder& mesh);
void PumpkinFace(MeshBuilder& mesh);

/// A right wing, whose root is at x = -1.
std::vector<Vec2> BatWing();

/// A string that sags between two points, and the place at a share of its length.
void Cord(MeshBuilder& mesh, Vec3 from, Vec3 to, float sag);
Vec3 AlongCord(Vec3 from, Vec3 to, float sag, float share);

}  // namespace gabblo::Props
