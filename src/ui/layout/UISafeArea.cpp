/*
 * Turns the safe area's pixels into anchors, as fractions of the screen: a left edge at 100 of
 * 2000 pixels gives 0.05.
 */
#include "ui/layout/UISafeArea.h"

#include "engine/platform/Screen.h"

namespace gabblo {

void UISafeArea::ApplySafeArea() {
    const Vec2 min = Screen::SafeArea().min / Screen::Size();
    const Vec2 max = Screen::SafeArea().max / Screen::Size();
    Owner().rect.anchorMin = {avoidLeft ? min.x : 0, avoidBottom ? min.y : 0};
    Owner().rect.anchorMax = {avoidRight ? max.x : 1, avoidTop ? max.y : 1};
}

}  // namespace gabblo
