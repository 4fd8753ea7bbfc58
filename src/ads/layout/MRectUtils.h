#pragma once

#include "engine/ui/Canvas.h"

/// Where a medium rectangle goes to lie over a placeholder that is anchored at the canvas's vertical centre. It is
/// always centred from left to right. Positions are from the screen's top left corner.
namespace gabblo::MRectUtils {

/// Pixels per dp.
float GetDPI();

/// In pixels.
Vec2 GetScreenAnchorPosition(Vec2 anchored, const CanvasScaler& scaler);

/// In dp.
Vec2 GetMRecPosFromUI(const Object& rect, const CanvasScaler& scaler);

}  // namespace gabblo::MRectUtils
