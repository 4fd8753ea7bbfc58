#pragma once

#include <optional>
#include <string>

#include "engine/world/MeshBuilder.h"
#include "scenes/characters/Outfit.h"

namespace gabblo {

/// A rounded lump of a head.
struct Shell {
    Vec3 centre;
    Vec3 radii{0.48f, 0.42f, 0.42f};
    float squareness = 0.15f;
};

/// Everything here is in the head's space: metres from its middle, with the face towards +z.
struct Face {
    enum class Eyes { Glossy, Googly, Pixels, Single };

    Shell head;
    std::optional<Shell> muzzle;

    Eyes eyes = Eyes::Glossy;
    Vec2 eyeAt{0.19f, -0.02f};
    Vec2 eyeSize{0.078f, 0.1f};
    std::optional<Vec3> eyeStalk;  ///< where the eye sits when that is not on the head's surface
    bool lashes = false;
    std::optional<int> brows;  ///< their paint
    bool cheeks = true;

    float mouthHeight = -0.19f;
    float mouthWidth = 0.09f;  ///< half of it
    bool catSmile = false;

    /// The point of the face that is seen at (x, y) from the front, with +z pointing out of it.
    Placement At(Vec2 point, Vec3 scale = Vec3(1), float roll = 0) const;
};

/// One character. All share a skeleton: a limb or an ear is modelled once, on the +x side, around its joint.
struct Figure {
    std::string key;
    Outfit normal;
    Outfit halloween;
    float tempo = 1;  ///< of its fidgeting, so that a row of them never moves in step

    Face face;
    Vec3 earJoint;  ///< on the head; whatever hangs there flops about

    /// What the head carries besides its shell and the features of its face.
    std::function<void(MeshBuilder&, const Face&)> head;
    Mesh::Recipe ear;
    Mesh::Recipe torso;  ///< around the hips; the neck is at y = 0.52
    Mesh::Recipe arm;    ///< hangs 0.36 down
    Mesh::Recipe leg;    ///< reaches the floor at y = -0.36
    Mesh::Recipe tail;
};

}  // namespace gabblo
