/*
 * Builds a small stage with a character on a plinth and a camera that draws it into a texture. The
 * returned handles let the caller turn the pivot, choose the model and show the picture. The sizer
 * fits the texture to the screen, and relies on a camera on its own object that already has a
 * target texture.
 */
#include "scenes/characters/Podium.h"

#include "engine/platform/Screen.h"
#include "engine/render/Texture.h"
#include "scenes/characters/CharacterRig.h"
#include "scenes/stage/Props.h"
#include "scenes/theme/Palette.h"

namespace gabblo {
namespace {

/// Keeps the picture about as large as it shows: sharp in a big window and cheap in a small one.
class PictureSizer : public Component {
public:
    static Pixels WantedSize() {
        const Vec2 screen = Screen::Size();
        // Three quarters of the height of the largest 16:9 area in the screen: 1920 x 1080 gives
        // 810, and a narrow 400 x 900 gives 169. The limits keep the size usable for extreme
        // windows.
        return Pixels(std::clamp(RoundToInt(0.75f * std::min(screen.y, screen.x * 9 / 16)), 64, 1536));
    }

protected:
    void OnLateUpdate() override { Owner().Get<Camera>()->targetTexture->Resize(WantedSize()); }
};

void Plinth(MeshBuilder& mesh) {
    constexpr int sides = 40;
    mesh.Paint(Palette::pink.light).Lathe({}, {{0.72f, 0}, {0, 0}}, sides);
    mesh.Paint(Palette::yellow.base)
        .Lathe({}, {{0.78f, -0.07f}, {0.82f, -0.05f}, {0.82f, -0.01f}, {0.78f, 0.012f}, {0.71f, 0}}, sides);
    mesh.Paint(Palette::purple.base).Lathe({}, {{0.78f, -0.25f}, {0.78f, -0.06f}}, sides);
    mesh.Paint(Palette::purple.dark)
        .Lathe({}, {{0.8f, -0.31f}, {0.85f, -0.28f}, {0.83f, -0.24f}, {0.77f, -0.23f}}, sides);
    for (int star = 0; star < 12; ++star) {
        // Twelve stars at 30 degree steps close the circle. Each is centred at 0.785, just outside
        // the drum's radius of 0.78, so that it stands out from the side.
        mesh.Within({.euler = {0, 30.0f * star, 0}}, [&] {
            mesh.Paint(Palette::paper).Cushion({{0, -0.16f, 0.785f}, {0.062f, 0.062f, 0.02f}}, Outlines::Star(5, 0.5f));
        });
    }
}

}  // namespace

Podium BuildPodium(Object& scene, std::string name) {
    Object& stage = scene.AddChild(std::move(name));
    Object& pivot = Props::Add(stage, "Pivot", Material::Kind::Lit, Plinth);
    // The camera is on the -z side, so 180 degrees would face it squarely; 8 more give a slight
    // turn. The plinth turns along with the character.
    pivot.localRotation = Euler({0, 188, 0});
    const CharacterRig rig = BuildCharacterRig(pivot.AddChild("Character"), Nameplate::None);
    // The rig always comes with movement, but this character is only on display.
    rig.movement->SetEnabled(false);

    Object& eye = stage.AddChild("Camera");
    eye.localPosition = {0, 2, -7};
    // Looking down 9.7 degrees from a height of 2 m, the view meets the pivot's axis at about 0.8
    // m, near the middle of the 1.7 m body.
    eye.localRotation = Euler({9.7f, 0, 0});
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 22.6f;
    camera.designAspect = 1;
    camera.subject = stage;
    // Set to the wanted size at once, so that the texture exists before the sizer first resizes
    // it.
    camera.targetTexture = std::make_shared<Texture>(PictureSizer::WantedSize());
    eye.Add<PictureSizer>();
    return {stage, camera, pivot, rig.selector};
}

}  // namespace gabblo
