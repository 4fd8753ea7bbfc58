#pragma once

#include "engine/scene/Component.h"

namespace gabblo {

/// Anchors its rectangle to the screen's safe area.
class UISafeArea : public Component {
public:
    bool avoidTop = true;
    bool avoidBottom = true;
    bool avoidLeft = true;
    bool avoidRight = true;

    void ApplySafeArea();

protected:
    void OnCreate() override { ApplySafeArea(); }
    void OnUpdate() override { ApplySafeArea(); }
};

}  // namespace gabblo
