#pragma once

#include "engine/Math.h"
#include "engine/Service.h"

namespace gabblo {

class Display;

/// The window, in pixels from its bottom-left corner.
class Screen : public Service<Screen> {
public:
    explicit Screen(const Display& display) : display(display) {}

    static Vec2 Size();
    static Rect SafeArea();
    static float Dpi();

    /// What a phone would report if its screen had this many pixels: 540 dp on the short side, at least 160 dpi.
    static float HandheldDpi(Vec2 size);

private:
    const Display& display;
};

}  // namespace gabblo
