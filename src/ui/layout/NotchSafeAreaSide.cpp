/*
 * Moves its object inward from one screen edge by the depth of the cut-out there, and does so
 * again when the safe area or the screen size changes.
 */
#include "ui/layout/NotchSafeAreaSide.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "ui/layout/RootCanvas.h"

namespace gabblo {

void NotchSafeAreaSide::Apply(Rect safeArea, Vec2 screenSize) {
    lastSafeArea = safeArea;
    lastScreenSize = screenSize;

    const float scale = RootCanvas::Scale(Canvas::ScaleFactorAt(Owner()));
    // Pixels become canvas units before the padding is added: 90 pixels at a scale of 3 with a
    // padding of 10 give 40. A negative inset counts as 0.
    const auto offset = [&](float insetPixels) { return std::max(insetPixels, 0.0f) / scale + extraPadding; };
    Vec2& position = Owner().rect.anchoredPosition;
    switch (side) {
        case Side::Left: position.x = offset(safeArea.min.x); break;
        // Negative, because inward from the right or the top means towards smaller coordinates.
        case Side::Right: position.x = -offset(screenSize.x - safeArea.max.x); break;
        case Side::Top: position.y = -offset(screenSize.y - safeArea.max.y); break;
    }
}

void NotchSafeAreaSide::SetTestSafeArea(std::optional<Rect> area, Vec2 screenSize) {
    isOverridden = area.has_value();
    Apply(area.value_or(Screen::SafeArea()), screenSize);
}

void NotchSafeAreaSide::OnUpdate() {
    const bool changed = Screen::SafeArea() != lastSafeArea || Screen::Size() != lastScreenSize;
    if (changed && !isOverridden) Apply(Screen::SafeArea(), Screen::Size());
}

}  // namespace gabblo
