#pragma once

#include "scenes/characters/Figure.h"

/// Pieces that several characters share. Unless it takes paints, a piece uses the builder's current one.
namespace gabblo::Sculpt {

/// A shallow dome of radius 1 that bulges towards +z.
void Button(MeshBuilder& mesh, const Placement& placement, int sides = 12);

/// A patch of colour and a drawn line that follow the curve of the face.
void Patch(MeshBuilder& mesh, const Face& face, Vec2 centre, Vec2 radii, float roll = 0, float lift = 0.008f);
void Stroke(MeshBuilder& mesh, const Face& face, const std::vector<Vec2>& points, float radius);

/// Hair or a cap. `hem` gives how far down from the crown it reaches, for an angle from the nose; both in degrees.
void Scalp(MeshBuilder& mesh, const Shell& head, float swell, const std::function<float(float)>& hem);

// The face's moving features, each around its own joint.
void Eyes(MeshBuilder& mesh, const Face& face);
void Brows(MeshBuilder& mesh, const Face& face);
void Smile(MeshBuilder& mesh, const Face& face);
void OpenMouth(MeshBuilder& mesh, const Face& face);

// Bodies.
void Trunk(MeshBuilder& mesh, int upper, int lower, float girth = 1);
void Tummy(MeshBuilder& mesh, float girth = 1);
void Collar(MeshBuilder& mesh);
void Bow(MeshBuilder& mesh, const Placement& placement);
void Star(MeshBuilder& mesh, const Placement& placement);
Mesh::Recipe Arm(int sleeve, int cuff, int hand);
Mesh::Recipe BareArm(int fur, int paw);
Mesh::Recipe ShodLeg(int shorts, int shin);
Mesh::Recipe BareLeg(int fur, int foot);

// Halloween costumes, in the costume paints. A hat's placement is the middle of its brim.
void WitchHat(MeshBuilder& mesh, const Placement& placement);
void TopHat(MeshBuilder& mesh, const Placement& placement);
void PumpkinHat(MeshBuilder& mesh, const Placement& placement);
void Horns(MeshBuilder& mesh, Vec3 root);
void Stitches(MeshBuilder& mesh, const Face& face, Vec2 from, Vec2 to);
void BatWings(MeshBuilder& mesh);
void Cape(MeshBuilder& mesh);
void Ribs(MeshBuilder& mesh, float girth = 1);

}  // namespace gabblo::Sculpt
