/*
 * Assembles the parts that characters have in common: movement, model selector, shadow, collider
 * and an optional nameplate. The selector gets its database and an empty "Visual" child here, and
 * the caller picks the model later through the returned handles.
 */
#include "scenes/characters/CharacterRig.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "scenes/stage/Props.h"
#include "scenes/theme/Looks.h"
#include "scenes/theme/Place.h"

namespace gabblo {
namespace {

constexpr float nameplateHeight = 2.2f;
// Scales the canvas down to world size: the name's 236 units become 1.18 m.
constexpr float metresPerUnit = 0.005f;

void Shadow(MeshBuilder& mesh) {
    constexpr float radius = 0.56f;
    // Half opaque up to 0.15 m from the middle, then fading to nothing at the rim, so the disc
    // shows no hard edge.
    mesh.Paint(
        [](Vec3 at) { return Palette::ink.WithAlpha(0.5f * (1 - glm::smoothstep(0.15f, radius, glm::length(at)))); });
    mesh.Lathe({{0, 0.02f, 0}}, {{radius, 0}, {0.46f, 0}, {0.24f, 0}, {0, 0}}, 20);
}

Label& BuildNameplate(Object& rig, Color color) {
    Object& plate = rig.AddChild("Nameplate");
    plate.Add<Canvas>().mode = Canvas::Mode::World;
    plate.localPosition.y = nameplateHeight;
    plate.SetScale(metresPerUnit);

    Object& name = plate.AddChild("Name");
    name.rect = Place::Centre({}, {236, 56});
    Label& label = name.Add<Label>();
    label.style = Looks::Heading(36);
    label.style.color = color;
    return label;
}

}  // namespace

CharacterRig BuildCharacterRig(Object& rig, Nameplate nameplate) {
    CharacterRig parts{.movement = rig.Add<PlayerMovement>(), .selector = rig.Add<CharacterModelSelector>()};
    parts.selector->database = CharacterAvatarDatabase::Shared();
    parts.selector->visualRoot = rig.AddChild("Visual");
    Props::Add(rig, "Shadow", Material::Kind::Translucent, Shadow);

    CapsuleCollider& body = rig.Add<CapsuleCollider>();
    // Half the height, so that the capsule starts at the rig's origin; change the two together.
    body.center = {0, 0.85f, 0};
    body.radius = 0.42f;
    body.height = 1.7f;

    if (nameplate != Nameplate::None) {
        parts.nameplate = BuildNameplate(rig, nameplate == Nameplate::Player ? Palette::yellow.light : Palette::white);
    }
    return parts;
}

}  // namespace gabblo
