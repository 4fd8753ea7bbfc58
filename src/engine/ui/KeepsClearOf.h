#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace gabblo {

/// Narrows its object's rectangle on a world canvas, each frame, to the part that the main camera shows clear of
/// these objects of screen canvases, so that a label there shrinks or is cut as in any narrower rectangle instead of
/// running under them. The object is not scaled within its parent.
class KeepsClearOf : public Component {
public:
    std::vector<Handle<Object>> obstacles;  ///< one that does not show takes no room
    float gap = 12;                         ///< in the units of an obstacle's canvas

protected:
    void OnCreate() override { designed = Owner().rect; }
    void OnLateUpdate() override;

private:
    RectTransform designed;
};

}  // namespace gabblo
