/*
 * Forwards window queries to the host's display and derives a handheld's density from a size.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/Devices.h"

namespace gabblo {

Vec2 Screen::Size() {
    return Get().display.Size();
}

Rect Screen::SafeArea() {
    return Get().display.SafeArea();
}

float Screen::Dpi() {
    return Get().display.Dpi();
}

float Screen::HandheldDpi(Vec2 size) {
    constexpr float baseDpi = 160;  // where one dp is one pixel
    constexpr float shortSideDp = 540;
    // 1080 by 1920 gives 160 * 2 = 320; a short side of 400 stays at 160.
    return baseDpi * std::max(1.0f, std::min(size.x, size.y) / shortSideDp);
}

}  // namespace gabblo
