/*
 * Registers each character's art, template and portrait, and the catalogue that lists them.
 * `Register` builds one puppet per figure and shares it between the portrait and the template,
 * whose builders run later. Art and template go under the same key, the entry's `visual`, so that
 * one string leads to both.
 */
#include "scenes/characters/Characters.h"

#include "base/Files.h"
#include "base/JsonRecord.h"
#include "engine/scene/Assets.h"
#include "engine/world/Camera.h"
#include "engine/world/Portrait.h"
#include "match/characters/CharacterAvatarDatabase.h"
#include "match/characters/CharacterVisual.h"
#include "scenes/characters/Puppet.h"
#include "scenes/characters/cast/Cast.h"

namespace gabblo {
namespace {

void BuildPortraitStudio(Object& studio, const Puppet& puppet, const MaterialRef& skin) {
    Object& model = studio.AddChild("Model");
    // The model faces +z and the camera stands on the -z side. 180 degrees would show it straight
    // on; the other 10 turn it slightly aside.
    model.localRotation = Euler({0, 190, 0});
    puppet.Assemble(model, skin).states = {PortraitPose()};

    Object& eye = studio.AddChild("Camera");
    eye.localPosition = {0.05f, Puppet::headHeight + 0.08f, -5};
    Camera& camera = eye.Add<Camera>();
    // At 5 m this takes in about 1.5 m.
    camera.fieldOfView = 17.4f;
    camera.designAspect = 1;
}

void Register(const Figure& figure) {
    // The builders below capture this pointer by value, which keeps the puppet alive after
    // `Register` has returned.
    const auto puppet = std::make_shared<const Puppet>(figure);
    const MaterialRef skin = figure.normal.ToMaterial();
    const CharacterAvatarEntry art{
        .avatar = Portrait([=](Object& studio) { BuildPortraitStudio(studio, *puppet, skin); }),
        .normalMaterial = skin,
        .halloweenMaterial = figure.halloween.ToMaterial(),
        .visual = "Characters/" + figure.key};
    Assets::Register<CharacterAvatarEntry>(art.visual, [art] { return art; });
    Assets::RegisterTemplate(art.visual, [=, tempo = figure.tempo](Object& root) {
        puppet->Assemble(root, skin).states = CharacterMoves(tempo);
        root.Add<CharacterVisual>();
    });
}

}  // namespace

void RegisterCharacters() {
    using namespace Cast;
    // The list holds functions, so each figure is made only when its turn comes.
    for (const auto figure : {Boy, Girl, Cat, Panda, Bunny, Frog, Chick, Robot, Dino, Alien}) Register(figure());

    Assets::Register<CharacterAvatarDatabase>(CharacterAvatarDatabase::ResourceKey, [] {
        auto catalogue =
            CharacterAvatarDatabase::Load(JsonRecord::Load(Files::AssetDirectory() / "tables/characters.json"));
        catalogue.fallbackAvatar = Sprites::Emoji("🙂");
        return catalogue;
    });
}

}  // namespace gabblo
