#pragma once

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

namespace gabblo {

/// Makes the scaler on its object follow the height of a wide screen and the width of a narrow one.
class CanvasResolution : public Component {
protected:
    // Every frame rather than once, because a window can be resized.
    void OnUpdate() override {
        const float aspect = Screen::Size().x / Screen::Size().y;
        Owner().Get<CanvasScaler>()->matchWidthOrHeight = aspect >= 1.7f ? 1 : aspect >= 1.5f ? 0.5f : 0;
    }
};

}  // namespace gabblo
