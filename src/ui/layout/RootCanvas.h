#pragma once

#include "engine/ui/Canvas.h"

// How the layout components read the canvas that they are laid out in.
namespace gabblo::RootCanvas {

/// The outermost canvas at or above `object`; null when there is none.
const Canvas* Of(const Object& object);

/// Pixels per canvas unit for a canvas that scales by `scaleFactor`: a window without area has a factor of 0, which
/// would send every measure to infinity, so anything not above 0 counts as 1.
float Scale(float scaleFactor);

/// That of the root canvas of `object`; 1 without one.
float ScaleAt(const Object& object);

}  // namespace gabblo::RootCanvas
