#include "scenes/menu/MenuScene.h"

#include "engine/scene/Scenes.h"
#include "scenes/theme/Kit.h"
#include "scenes/theme/Logo.h"

namespace gabblo {

void RegisterMenu(bool) {
    Scenes::Register("Menu", [](Object& scene) {
        Object& canvas = Kit::ScreenCanvas(scene, "Canvas");
        Kit::Backdrop(canvas);
        Kit::Logo(canvas, Place::Top({0, -20}, {640, 200}));
        Kit::PopupLayer(canvas);
    });
}

}  // namespace gabblo
