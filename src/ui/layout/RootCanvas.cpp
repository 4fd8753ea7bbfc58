/*
 * Climbs from canvas to canvas to find the outermost one, and keeps its scale fit to divide by.
 */
#include "ui/layout/RootCanvas.h"

namespace gabblo::RootCanvas {

const Canvas* Of(const Object& object) {
    const Canvas* root = nullptr;
    for (const Canvas* canvas = object.GetInParents<Canvas>(); canvas;) {
        root = canvas;
        // Goes on from the parent, since a search from the canvas's own object would find that
        // canvas again.
        const Object* above = canvas->Owner().Parent();
        canvas = above ? above->GetInParents<Canvas>() : nullptr;
    }
    return root;
}

float Scale(float scaleFactor) {
    return scaleFactor > 0 ? scaleFactor : 1;
}

float ScaleAt(const Object& object) {
    const Canvas* root = Of(object);
    return root ? Scale(root->ScaleFactor()) : 1;
}

}  // namespace gabblo::RootCanvas
