/*
 * Turns a placeholder's canvas offset into a screen position for a medium rectangle, first in
 * pixels and then in dp.
 */
#include "ads/layout/MRectUtils.h"

#include "engine/platform/Screen.h"
#include "sdk/MaxSdk.h"
#include "sdk/Services.h"

namespace gabblo::MRectUtils {

float GetDPI() {
    return Services::Get().max.ScreenDensity();
}

Vec2 GetScreenAnchorPosition(Vec2 anchored, const CanvasScaler& scaler) {
    const Vec2 screen = Screen::Size();
    // Anchored y grows upwards, screen y downwards: at 2400 pixels, a reference height of 1920 and
    // y = 480, the result is 1200 - 600 = 600.
    return {(screen.x - static_cast<float>(MrecSize.width) * GetDPI()) / 2,
            screen.y / 2 - anchored.y * screen.y / scaler.referenceResolution.y};
}

Vec2 GetMRecPosFromUI(const Object& rect, const CanvasScaler& scaler) {
    return GetScreenAnchorPosition(rect.rect.anchoredPosition, scaler) / GetDPI();
}

}  // namespace gabblo::MRectUtils
