/*
 * Relates canvas units to window pixels and gives the order in which screen canvases are stacked.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

namespace gabblo {

float Canvas::ScaleFactor() const {
    const auto* scaler = Owner().Get<CanvasScaler>();
    return scaler ? scaler->ScaleFor(Screen::Size()) : 1;
}

float Canvas::ScaleFactorAt(const Object& object) {
    const auto* canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1;
}

std::vector<Canvas*> Canvas::OnScreen() {
    std::vector<Canvas*> canvases = All();
    std::erase_if(canvases,
                  [](Canvas* canvas) { return canvas->mode != Mode::Screen || !canvas->IsActiveAndEnabled(); });
    std::ranges::stable_sort(canvases, {}, [](Canvas* canvas) {
        // False sorts before true, so the platform's canvases come last whatever their order;
        // equal ones keep their places.
        return std::pair(World::PlatformRoot().Contains(canvas->Owner()), canvas->sortingOrder);
    });
    return canvases;
}

void Canvas::FitToScreen() {
    if (mode != Mode::Screen) return;

    const float scale = ScaleFactor();
    // Size times scale is again the window: 2560 pixels at a scale of 2 are 1280 units.
    Owner().rect = {.sizeDelta = Screen::Size() / scale};
    Owner().localPosition = Vec3(Screen::Size() / 2.0f, 0);
    Owner().SetScale(scale);
}

float CanvasScaler::ScaleFor(Vec2 screenSize) const {
    const Vec2 ratio = screenSize / referenceResolution;
    if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    // A weighted geometric mean: ratios of 4 and 1 matched at 0.5 give 2 * 1 = 2.
    return std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

}  // namespace gabblo
